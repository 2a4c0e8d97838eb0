/*
 * Lays out thumbnails on a fixed grid: a label, five finger groups of three slots, then decal,
 * preview and book. Rows share one width and height, so ContactSheet can paste them without
 * scaling once they are all drawn.
 */
#include "content/generator/contact_sheet.h"

#include "content/generator/stroke_font.h"

namespace contentgen {
namespace {

constexpr int kMargin = 10;
constexpr int kLabel = 64;
constexpr int kSlot = kThumbSize + 4;
constexpr int kGroupGap = 14;
constexpr int kRow = kThumbSize + 10;
constexpr int kFingerGroup = 3 * kSlot + kGroupGap;
constexpr int kRowWidth = kLabel + 5 * kFingerGroup + 3 * kSlot;

const Color kSeasonTints[5] = {Hex("#F4F1F8"), Hex("#FBE9DA"), Hex("#E3F1E6"), Hex("#FBE4EC"),
                               Hex("#EAF3DF")};

}  // namespace

Canvas ContactSheetRow(const LevelPlan& level, const LevelThumbs& t, int row, std::string_view label) {
  Canvas strip(kRowWidth, kRow);
  strip.SetFrame({0, 0}, {1, 1});  // pixel units, y up
  strip.Fill(Hex("#FFFFFF"));
  // Even rows are lightened by 0.4 towards white and odd rows keep the full tint, so neighbours
  // stand apart.
  const Color tint = Shade(kSeasonTints[level.season], row % 2 ? 0.0f : 0.4f);
  const Vec2 centre{kRowWidth * 0.5f, kRow * 0.5f}, half{kRowWidth * 0.5f - 1, kRow * 0.5f - 1};
  strip.FillShape([&](Vec2 p) { return sdf::Box(p, centre, half, 6); }, tint);
  DrawText(strip, label.empty() ? std::to_string(level.level) : std::string(label),
           {kLabel * 0.45f, kRow * 0.5f}, 20, 3.2f, Hex("#4A3B5C"));
  const int y = 5;
  int x = kLabel;
  for (int f = 0; f < 5; ++f) {
    for (size_t k = 0; k < t.layers[f].size(); ++k) {
      strip.Blit(t.layers[f][k], x + static_cast<int>(k) * kSlot, y, kThumbSize, kThumbSize);
    }
    // Moves on a whole group even when a finger has fewer than three layers, which keeps the
    // columns aligned between rows.
    x += kFingerGroup;
  }
  // Without a decal the slot stays blank and the next two pictures keep their places.
  if (!t.decal.empty()) strip.Blit(t.decal.front(), x, y, kThumbSize, kThumbSize);
  strip.Blit(t.preview.front(), x + kSlot, y, kThumbSize, kThumbSize);
  strip.Blit(t.book.front(), x + 2 * kSlot, y, kThumbSize, kThumbSize);
  return strip;
}

Canvas ContactSheet(const std::vector<Canvas>& rows) {
  const int height = 2 * kMargin + static_cast<int>(rows.size()) * kRow;
  Canvas sheet(kRowWidth + 2 * kMargin, height);
  sheet.Fill(Hex("#FFFFFF"));
  for (size_t r = 0; r < rows.size(); ++r) {
    // Canvas rows count from the bottom, so row 0 goes highest: with two rows, r = 0 lands at
    // kMargin + kRow and r = 1 at kMargin.
    sheet.Paste(rows[r], kMargin, height - kMargin - static_cast<int>(r + 1) * kRow);
  }
  return sheet;
}

}  // namespace contentgen
