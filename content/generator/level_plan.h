#pragma once
// The levels as play sees them: for every level its look, hand shape and picture names, and for
// every finger its layers, shell pieces and decal step. The difficulty curve lives here.
#include <array>
#include <string>
#include <vector>

#include "content/generator/looks.h"

namespace contentgen {

/// Parts of a finger's finished look, in painting order.
enum Element { kBase = 0, kPattern = 1, kTop = 2 };

struct FingerPlan {
  int finger = 0;
  int shells = 0;
  bool decal = false;
  bool accent = false;
  /// The painted layers (1 to 3), each a group of elements flattened into one picture.
  std::vector<std::vector<Element>> layers;
  /// Texture and colour picture names of each layer.
  std::vector<std::string> textures;
  std::vector<std::string> colors;
};

struct LevelPlan {
  /// Global level number: 1 to 44 for the normal levels, then 45 on for the themes in order.
  int level = 0;
  /// 0 the normal levels, 1 to 4 the themes; also the picture folder.
  int season = 0;
  /// Position within its season, from 1.
  int index = 0;
  const Look* look = nullptr;
  std::string shape;
  std::string icon, oil, book, decal;
  /// Swatch names of the base, pattern and top colours.
  std::array<std::string, 3> swatches;
  std::array<FingerPlan, 5> fingers;

  bool HasDecal() const;
};

/// One level's plan: `season` 0 for the normal curve, 1 to 4 for a theme's; `index` (from 1) is
/// the level's place on that curve, `level` only names its pictures.
LevelPlan PlanLevel(int level, int season, int index, const Look& look);

/// Every level in configuration order: the 44 normal levels, then each theme's six.
std::vector<LevelPlan> PlanLevels();

/// Picture names are "L" + level + "_" + what, so that one folder holds a season's levels side by side.
std::string PictureName(int level, const std::string& what);

}  // namespace contentgen
