#include "content/draw/interface_plates.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "content/draw/palette.h"

namespace content::draw {

namespace {

int Byte(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// A plate whose ends are rounded over its whole height. Its picture is as tall as the elements
// that show it, so that slicing stretches it only sideways, and wide enough that its gloss band
// has the same ends as at any wider size (DrawPlate shortens the band of narrow plates).
PlateSprite RoundEnded(std::string name, const PlateLook& look, float height) {
  const float body = height - std::min(look.lip, height * 0.3f);
  const float radius = std::min(look.radius, body * 0.5f);
  const float inner = std::max(radius - look.border, 0.0f);
  float end = radius;
  float width = 0;
  if (look.gloss) {
    end = std::max(end, look.border + inner * 0.55f + (body * 0.5f - look.border) * 0.24f);
    width = 2.75f * inner + 2 * look.border;
  }
  const float side = std::ceil(end) + 2;
  width = std::ceil(std::max(width, 2 * side) + 4);
  const float bottom = std::floor(height * 0.5f);
  return {std::move(name), look, {width, height}, {side, bottom, side, height - bottom}};
}

// A plate with corners of fixed size and a flat face, which slicing stretches both ways.
PlateSprite Framed(std::string name, PlateLook look) {
  look.bottom = look.top;
  look.gloss = false;
  const float corner = std::ceil(std::max(look.radius, look.border) + 2);
  const float lip = std::ceil(look.lip);
  return {
      std::move(name), look, {2 * corner + 8, 2 * corner + lip + 8}, {corner, corner + lip, corner, corner}};
}

}  // namespace

std::string PlatePath(std::string_view name) { return "Sprites/UI/Plates/" + std::string(name); }

PlateSprite PillPlate(Color face, Color deep, float height) {
  return RoundEnded(fmt::format("Pill{:02X}{:02X}{:02X}_{}", Byte(face.r), Byte(face.g), Byte(face.b),
                                static_cast<int>(std::lround(height))),
                    PillLook(face, deep), std::round(height));
}

PlateSprite BadgePlate(float height) {
  return RoundEnded(fmt::format("Badge_{}", static_cast<int>(std::lround(height))), BadgeLook(),
                    std::round(height));
}

PlateSprite TilePlate() {
  PlateLook look = BadgeLook();
  look.radius = 44;
  return Framed("Tile", look);
}

PlateSprite CardPlate() { return Framed("Card", CardLook()); }

PlateSprite PolaroidPlate() {
  PlateLook paper;
  paper.top = paper.bottom = palette::kPaper;
  paper.radius = 18;
  paper.border = 3;
  paper.borderColor = palette::kPaperEdge;
  paper.lip = 12;
  paper.lipColor = palette::kPaperShadow;
  paper.gloss = false;
  return Framed("Polaroid", paper);
}

ArtCanvas DrawPlateSprite(const PlateSprite& plate) {
  ArtCanvas c(static_cast<int>(plate.size.x), static_cast<int>(plate.size.y));
  DrawPlate(c, c.Bounds(), plate.look);
  return c;
}

std::vector<PlateSprite> InterfacePlates() {
  using namespace palette;
  std::vector<PlateSprite> plates = {CardPlate(), PolaroidPlate(), TilePlate()};
  // The pill buttons, by colour and height.
  const struct {
    Color face, deep;
    float height;
  } pills[] = {{kGold, kGoldDeep, 150},   {kSky, kSkyDeep, 150},     {kMint, kMintDeep, 150},
               {kRose, kRoseDeep, 140},   {kLilac, kLilacDeep, 140}, {kRose, kRoseDeep, 160},
               {kLilac, kLilacDeep, 130}, {kMint, kMintDeep, 124},   {kGold, kGoldDeep, 124}};
  for (const auto& p : pills) plates.push_back(PillPlate(p.face, p.deep, p.height));
  // The second generation's pills: its dialogs', the home screen's and the collection's tags.
  const struct {
    Color face, deep;
    std::initializer_list<float> heights;
  } secondPills[] = {{kGold, kGoldDeep, {70, 90, 140}}, {kSky, kSkyDeep, {110, 130, 140}},
                     {kMint, kMintDeep, {130, 140}},    {kLilac, kLilacDeep, {120}},
                     {kRose, kRoseDeep, {120, 150}},         {kGrey, kGreyDeep, {110, 130}}};
  for (const auto& p : secondPills) {
    for (float height : p.heights) plates.push_back(PillPlate(p.face, p.deep, height));
  }
  // The notice line both front ends show over their screens.
  plates.push_back(PillPlate(kPlum, kPlumSoft, 110));
  // The badges: counters, rows and bands (70 to 340: the second generation's cells and cards; 270
  // the daily reward's highlight round its day cell).
  for (float height : {70, 80, 84, 90, 92, 100, 110, 140, 150, 190, 250, 270, 340}) plates.push_back(BadgePlate(height));
  return plates;
}

}  // namespace content::draw
