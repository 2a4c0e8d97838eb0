#pragma once
// The catalogue of looks: one designed manicure per level, with its palette, its base, its pattern,
// its motif and the caption under its photo. The normal levels come first, then the four themes.
#include <cstdint>
#include <string_view>
#include <vector>

#include "content/generator/motifs.h"
#include "game/tables/play_field.h"  // the level counts

namespace contentgen {

enum class BaseStyle { Solid, Gradient, Ombre, Radial, Marble, Shimmer, Split };

enum class PatternKind {
  FrenchTip,
  HalfMoon,
  Stripes,
  Bands,
  DiagStripes,
  Dots,
  Chevron,
  Checker,
  Plaid,
  Waves,
  Glitter,
  GlitterFade,
  Zebra,
  Leopard,
  Confetti,
  Hearts,
  Stars,
  Web,
  SnowDots,
  Rainbow,
  Scallop,
  Calico,
  Tiger,
  Paws,
  Flowers,
  CandyCorn,
};

/// Five colours per look: the base and its second tone, the pattern, the motif and a detail colour.
struct Palette {
  Color base, base2, pattern, motif, second;
};

struct Look {
  std::string_view caption;
  BaseStyle base;
  PatternKind pattern;
  MotifKind motif;
  MotifKind decal;
  /// Fingers that carry the motif, bit f - 1 for finger f.
  uint8_t accents;
  Palette pal;

  bool IsAccent(int finger) const { return (accents >> (finger - 1)) & 1; }
};

/// Looks of season 0 (44 of them, level order).
const std::vector<Look>& NormalLooks();
/// Looks of theme 1 to 4 (six each: Halloween, Christmas, Cat, Rabbit).
const std::vector<Look>& ThemeLooks(int theme);

}  // namespace contentgen
