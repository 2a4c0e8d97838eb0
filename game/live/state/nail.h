#pragma once
// One finger of one level, as the level configuration describes it.
#include <string>

struct Nail {
  int Id = 0;
  /// Painting layers, 1 to 3.
  int Layer = 0;
  /// 1 little, 2 ring, 3 middle, 4 index, 5 thumb.
  int FingerId = 0;
  /// 0 the normal levels, 1 to 4 the special themes; also the picture folder.
  int Season = 0;
  int Level = 0;
  int ShellCount = 0;
  /// Not 0: the finger ends with a decal step.
  int DecalCount = 0;
  std::string Texture1, Texture2, Texture3;
  std::string BgColor1, BgColor2, BgColor3;
  std::string Icon;
  std::string OilColor;
  std::string handbook;
  /// Hand shape: "B", "C" or "D".
  std::string Shape;
  std::string Poster;
  std::string DecalTextrue1, DecalTextrue2, DecalTextrue3;
};
