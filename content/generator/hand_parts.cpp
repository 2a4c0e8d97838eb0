/*
 * Builds the second hand's templates as small JSON documents for the prefab package, and draws the
 * nail mask and brush footprints as pictures. The templates all refer to one layout and differ in
 * the node they take from it and the part they play.
 */
#include "content/generator/hand_parts.h"

#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "content/generator/nail_space.h"

namespace contentgen {
namespace {

using nlohmann::ordered_json;

const char* const kLayout = "Layouts/Hand2";

// The document's "name" must be a string, as it names both the entry and its file: "Nail2" is
// stored with "Nail2.json".
void Add(engine::PackageWriter& w, const ordered_json& doc) {
  const std::string name = doc["name"].get<std::string>();
  const std::string text = doc.dump(1);
  w.Add(name, "handpart", name + ".json", std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// Starts as an explicit array, so that an empty rule list would give [] and not null.
ordered_json Pieces() {
  ordered_json pieces = ordered_json::array();
  for (const ShellPieceRule& p : ShellPieceRules())
    pieces.push_back({{"name", p.name}, {"needCount", p.needCount}, {"related", p.related}});
  return pieces;
}

}  // namespace

// Must list the same names AddHandParts writes; a template added there needs its name here.
std::vector<std::string> HandPartNames() {
  std::vector<std::string> names = {"Hand1", "Nail1", "Nail2", "Nail3"};
  for (int f = 1; f <= 5; ++f) names.push_back("Finger1_" + std::to_string(f));
  return names;
}

void AddHandParts(engine::PackageWriter& w) {
  Add(w, {{"name", "Hand1"}, {"layout", kLayout}, {"node", "Palm2"}, {"part", "hand"}});
  for (int n = 1; n <= 3; ++n) {
    const std::string nail = "Nail" + std::to_string(n);
    Add(w, {{"name", nail}, {"layout", kLayout}, {"node", nail}, {"part", "nail"}, {"pieces", Pieces()}});
  }
  // Copied to a vector because that converts straight to a JSON array.
  const std::vector<float> offset(std::begin(kSecondCameraOffset), std::end(kSecondCameraOffset));
  for (int f = 1; f <= 5; ++f) {
    Add(w, {{"name", "Finger1_" + std::to_string(f)},
            {"layout", kLayout},
            {"node", "Finger" + std::to_string(f)},
            {"part", "finger"},
            {"cameraOffset", offset}});
  }
}

void WriteHandArt(OutputFolder& out) {
  // Cut as the layers are cut, so that the mask takes nothing a layer has to paint.
  Canvas mask = NailCanvas();
  mask.Fill(Color{1, 1, 1, 1});
  mask.Mask([](Vec2 p) { return NailOutline(p); });
  out.WritePicture(kNailMaskPath, mask);
  // Radius 0.48 in a unit square leaves a margin of 0.02: 1.28 pixels at size 64 and 0.96 at 48,
  // room for the half pixel by which the soft edge reaches outwards.
  for (size_t b = 0; b < std::size(kFootprintSizes); ++b) {
    const int size = kFootprintSizes[b];
    Canvas foot(size, size);
    foot.SetFrameRect({0, 0}, {1, 1});
    foot.Fill(Color{1, 1, 1, 0});
    foot.FillShape([](Vec2 p) { return std::hypot(p.x - 0.5f, p.y - 0.5f) - 0.48f; }, Color{1, 1, 1, 1});
    out.WritePicture("Textrue/BrushFoot" + std::to_string(b + 1), foot);
  }
}

}  // namespace contentgen
