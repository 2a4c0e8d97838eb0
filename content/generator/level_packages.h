#pragma once
// The second generation's asset packages, written under "assets/" in the content folder (which
// stands for the application's packaged assets):
//   normallevel<N>.u3d, speciallevel<N>.u3d   "config" (the nail type), "preview"<f> (finger f's
//       finished nail, a sprite), "nail"<f>_<k> (layer k of finger f: square, all of one size,
//       cut to the nail's outline) and "brush"<f>_<k> (a small texture in the layer's colour)
//   sprites.u3d    "normal_bookpic"<N>, "special_bookpic"<N> (collection cards) and
//                  "normal_mainpic"<N>, "special_mainpic"<N> (the level's five finished nails)
//   prefabs.u3d    the templates "Hand1", "Nail1" to "Nail3" and "Finger1_1" to "Finger1_5"
#include <string>
#include <vector>

#include "content/generator/level_art.h"
#include "content/generator/output_folder.h"
#include "content/generator/second_plan.h"

namespace contentgen {

inline constexpr int kBrushTextureSize = 4;
/// Collection pictures (the book's cards and the level's main picture).
inline constexpr int kBookPicSize = 128;
inline constexpr int kFingerPreviewSize = 128;

/// What one level package leaves for the rest of the run: its contact-sheet row's pictures and
/// its two collection pictures, already encoded.
struct LevelPackageArt {
  LevelThumbs thumbs;
  std::vector<uint8_t> bookPng, mainPng;
};

/// Draws level `level` and writes its package; failures are counted by `out`. Thread-safe.
LevelPackageArt WriteLevelPackage(const SecondLevel& level, OutputFolder& out);
/// Writes "sprites.u3d" from every level's collection pictures (same order as `levels`).
void WriteSpritePackage(const std::vector<SecondLevel>& levels, const std::vector<LevelPackageArt>& art,
                        OutputFolder& out);
/// Writes "prefabs.u3d".
void WritePrefabPackage(OutputFolder& out);

/// Every package file, relative to the content folder ("assets/prefabs.u3d", ...).
std::vector<std::string> PackageFiles(const std::vector<SecondLevel>& levels);

}  // namespace contentgen
