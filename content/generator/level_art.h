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

/// The layers finger `f` of `level` paints, in painting order: each a nail-space design covering
/// the texture square, its parts flattened.
std::vector<Canvas> FingerLayers(const LevelPlan& level, const FingerPlan& f);
/// The colour a layer is painted with: that of its first part (base, pattern or motif colour).
Color LayerColor(const Look& look, const std::vector<Element>& group);
/// The level preview: the five finished nails over a soft ground in the look's colours.
Canvas PreviewPicture(const Look& look, const std::array<Canvas, 5>& finished, int size = kPreviewSize);
/// Pictures are `size` pixels square, drawn in the unit square whatever the size.
/// One finished nail, large, over the same ground: what a finger is meant to become.
Canvas FingerPreview(const Look& look, const Canvas& finished, int size = kPreviewSize);
/// The collection-book card of a level.
Canvas BookPicture(const LevelPlan& level, const std::array<Canvas, 5>& finished, int size = kPreviewSize);
/// A kThumbSize copy on a light checkerboard, with a faint nail outline for nail designs.
Canvas Thumb(const Canvas& src, bool nailOutline);

/// Draws and writes the level's pictures; write failures are counted by `out`.
LevelThumbs DrawLevel(const LevelPlan& level, OutputFolder& out);

/// The picture folder of a season, "Icon/" + season.
std::string SeasonFolder(int season);

/// The polish colour of a look: its base, unless the base is nearly white.
Color PolishColor(const Look& look);

}  // namespace contentgen
