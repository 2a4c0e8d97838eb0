#pragma once
// Every picture of one level: the layer designs of each finger, the layer colours, the decal, the
// level preview, the polish colour and the collection-book picture, written under
// "Icon/<season>/". Returns small copies for the contact sheet.
#include <array>
#include <vector>

#include "content/generator/level_plan.h"
#include "content/generator/output_folder.h"

namespace contentgen {

inline constexpr int kSwatchSize = 64;
inline constexpr int kPreviewSize = 256;
inline constexpr int kThumbSize = 64;

struct LevelThumbs {
  /// Each finger's layers, in painting order.
  std::array<std::vector<Canvas>, 5> layers;
  /// One picture, or none when the level has no decal.
  std::vector<Canvas> decal;
  std::vector<Canvas> preview;
  std::vector<Canvas> book;
};

/// Draws and writes the level's pictures; write failures are counted by `out`.
LevelThumbs DrawLevel(const LevelPlan& level, OutputFolder& out);

/// The picture folder of a season, "Icon/" + season.
std::string SeasonFolder(int season);

/// The polish colour of a look: its base, unless the base is nearly white.
Color PolishColor(const Look& look);

}  // namespace contentgen
