/*
 * Holds the table of nail designs that the level plans are made from: one list for the normal
 * levels and one for each theme, built on first use and then shared unchanged. A row's position
 * gives its place in the level order, so the rows carry no number of their own. Pal turns a row's
 * five colour strings into a Palette, and the finger bits are combined into the mask that
 * Look::IsAccent tests. Callers get references to the lists, so an element's address stays good
 * for the rest of the run.
 */
#include "content/generator/looks.h"

namespace contentgen {
namespace {

// Finger bits of Look::accents (bit f - 1 for finger f).
constexpr uint8_t kRing = 2, kMiddle = 4, kThumb = 16;
using B = BaseStyle;
using P = PatternKind;
using M = MotifKind;

// The strings follow the field order of Palette, because the braces below fill the fields by
// position. As all five share one type, two colours given in the wrong order still compile and
// only show in the picture. For "Pretty in pink!" the base is #F9D3DC with #F3A6BA as its second
// tone, the pattern is #FFFFFF, the motif #E8436E and the detail colour #FFD1DC.
Palette Pal(const char* base, const char* base2, const char* pattern, const char* motif, const char* second) {
  return {Hex(base), Hex(base2), Hex(pattern), Hex(motif), Hex(second)};
}

}  // namespace

// Row i, counted from 0, is level i + 1: "Sunny side up" is row 9 and level 10. A row inserted in
// the middle moves every later design up by one level. The list has to keep 44 rows, since the
// themes' levels are numbered from 45.
const std::vector<Look>& NormalLooks() {
  // Each row fills Look by position: caption, base, pattern, motif, decal, accent fingers,
  // palette. The compiler rejects a base swapped with a pattern, but motif and decal share a type,
  // so their order has to be watched. They may differ: level 10 has a daisy as its motif and a sun
  // as its decal. The mask kRing | kThumb is 2 + 16 = 18, for which IsAccent is true for fingers 2
  // and 5 only. It has to be a compile-time constant that fits in 8 bits, or the braces would
  // reject the narrowing from int.
  static const std::vector<Look> looks = {
      {"Pretty in pink!", B::Gradient, P::FrenchTip, M::Heart, M::Heart, kRing,
       Pal("#F9D3DC", "#F3A6BA", "#FFFFFF", "#E8436E", "#FFD1DC")},
      {"Fresh as a sea breeze", B::Gradient, P::Waves, M::Star, M::Star, kRing,
       Pal("#BFE6F5", "#5AA7DB", "#FFFFFF", "#FFFFFF", "#FFE27A")},
      {"Sweet lemonade days", B::Solid, P::Dots, M::Daisy, M::Daisy, kRing | kThumb,
       Pal("#FFE98A", "#FFD54F", "#FFFFFF", "#FFFFFF", "#FFB300")},
      {"Mint to be", B::Solid, P::HalfMoon, M::Heart, M::Heart, kRing,
       Pal("#B4EBD3", "#8FDDBC", "#7A4B2E", "#7A4B2E", "#F6E3C7")},
      {"Lavender dreams", B::Ombre, P::GlitterFade, M::Moon, M::Moon, kRing,
       Pal("#E3D2F5", "#A488DA", "#FFFFFF", "#FFF1B8", "#FFFFFF")},
      {"Cherry on top!", B::Solid, P::Dots, M::Cherry, M::Cherry, kRing | kThumb,
       Pal("#FFF3F0", "#FFE1DB", "#E8283C", "#E8283C", "#FFFFFF")},
      {"Peachy keen", B::Gradient, P::DiagStripes, M::Flower, M::Flower, kRing,
       Pal("#FFDCC2", "#FFADA8", "#FFFFFF", "#FF7F8E", "#FFE27A")},
      {"Written in the stars", B::Radial, P::Glitter, M::Star, M::Star, kRing | kThumb,
       Pal("#1B2A4A", "#34507F", "#FFD86B", "#FFD86B", "#FFFFFF")},
      {"Blowing bubbles", B::Solid, P::Dots, M::Bow, M::Bow, kRing,
       Pal("#FFB3D6", "#FF9CCB", "#FFFFFF", "#FF5FA2", "#FFFFFF")},
      {"Sunny side up", B::Gradient, P::Checker, M::Daisy, M::Sun, kRing,
       Pal("#FFE066", "#FFA62B", "#FFFFFF", "#FFD23F", "#7A4419")},
      {"Sweet as candy", B::Solid, P::Stripes, M::Heart, M::Heart, kRing | kThumb,
       Pal("#FFF5F8", "#FFE6EE", "#FF6FA5", "#FF3D7F", "#FFFFFF")},
      {"Rose gold glow", B::Marble, P::FrenchTip, M::Gem, M::Gem, kRing,
       Pal("#F6DCD0", "#D9A08A", "#CF9A73", "#F2D0C4", "#FFFFFF")},
      {"Chasing rainbows", B::Solid, P::Rainbow, M::Cloud, M::Rainbow, kRing,
       Pal("#FDF7F0", "#FFEBDD", "#FFFFFF", "#FFFFFF", "#A0D2FF")},
      {"Into the woods", B::Gradient, P::Waves, M::Leaf, M::Leaf, kRing | kThumb,
       Pal("#9CC98A", "#3E7A47", "#E8F5D0", "#CFEFB8", "#3E7A47")},
      {"Coral crush", B::Solid, P::Chevron, M::Sun, M::Sun, kRing,
       Pal("#FF8674", "#FF6B5A", "#FFFFFF", "#FFE07A", "#FFFFFF")},
      {"Spread your wings", B::Gradient, P::Dots, M::Butterfly, M::Butterfly, kRing | kThumb,
       Pal("#CDEFFF", "#E6D6FF", "#FFFFFF", "#A86CD8", "#FFD23F")},
      {"On cloud nine", B::Gradient, P::Confetti, M::Cloud, M::Cloud, kRing,
       Pal("#9FD3FF", "#EAF6FF", "#FFFFFF", "#FFFFFF", "#FFC3E1")},
      {"Berry sweet", B::Ombre, P::GlitterFade, M::Heart, M::Strawberry, kRing,
       Pal("#D9508F", "#6C1F5E", "#FFC2E0", "#FFD6E8", "#FFFFFF")},
      {"Matcha moment", B::Solid, P::HalfMoon, M::Leaf, M::Leaf, kRing | kThumb,
       Pal("#B8CC9C", "#A3BC85", "#F5F0E1", "#5E7D3E", "#F5F0E1")},
      {"Golden hour", B::Ombre, P::Bands, M::Sun, M::Sun, kRing,
       Pal("#FFC46B", "#E8576A", "#FFE8A8", "#FFF0C2", "#FFFFFF")},
      {"Dotty about you", B::Solid, P::Dots, M::Star, M::Heart, kRing | kThumb,
       Pal("#4ECDC4", "#3BB8AF", "#FFFFFF", "#FFE66D", "#FFFFFF")},
      {"Black tie chic", B::Solid, P::FrenchTip, M::Bow, M::Bow, kRing,
       Pal("#1E1E24", "#2E2E38", "#FFFFFF", "#FFFFFF", "#D4AF37")},
      {"Strawberry milkshake", B::Solid, P::Hearts, M::Strawberry, M::Strawberry, kRing | kThumb,
       Pal("#FFDDE5", "#FFC8D4", "#FF7D9C", "#F03E5A", "#FFE28A")},
      {"Lost in space", B::Marble, P::Glitter, M::Moon, M::Star, kRing,
       Pal("#2E1A47", "#6A4C93", "#FFFFFF", "#FFE66D", "#FFFFFF")},
      {"Daisy chain", B::Solid, P::Flowers, M::Daisy, M::Daisy, kRing | kThumb,
       Pal("#D2EDC5", "#BFE3AE", "#FFFFFF", "#FFFFFF", "#FFC93C")},
      {"Wild at heart", B::Solid, P::Zebra, M::Heart, M::Heart, kRing,
       Pal("#FAFAFA", "#EDEDED", "#1C1C1C", "#FF2E63", "#FFFFFF")},
      {"Blueberry swirl", B::Marble, P::Waves, M::Gem, M::Gem, kRing | kThumb,
       Pal("#A6C1EE", "#5B7DB1", "#FFFFFF", "#C8D8FF", "#FFFFFF")},
      {"Picnic perfect", B::Solid, P::Checker, M::Heart, M::Cherry, kRing,
       Pal("#FFF3DD", "#F9E6C4", "#E0707C", "#E0455A", "#FFFFFF")},
      {"Neon nights", B::Solid, P::DiagStripes, M::Star, M::Star, kRing | kThumb,
       Pal("#23212B", "#2F2C3A", "#39FF88", "#FF4FD8", "#39FF88")},
      {"Cotton candy skies", B::Gradient, P::Confetti, M::Heart, M::Cloud, kRing,
       Pal("#FFC8DD", "#BDE0FE", "#FFFFFF", "#FF8FB8", "#A0C4FF")},
      {"Lace and grace", B::Gradient, P::Scallop, M::Flower, M::Flower, kRing | kThumb,
       Pal("#F6DCDD", "#E9BFC6", "#FFFFFF", "#E2B96F", "#FFFFFF")},
      {"Tropical getaway", B::Gradient, P::DiagStripes, M::Leaf, M::Sun, kRing,
       Pal("#2EC4B6", "#F9F871", "#FFFFFF", "#1E8C5A", "#B6F5D8")},
      {"Ruby red glam", B::Shimmer, P::GlitterFade, M::Gem, M::Gem, kRing | kThumb,
       Pal("#A3162A", "#7A0F1E", "#F2C14E", "#FF5A6E", "#FFFFFF")},
      {"Preppy in plaid", B::Solid, P::Plaid, M::Bow, M::Bow, kRing,
       Pal("#F8EDEB", "#F2E2DE", "#9DBBEA", "#F28DB2", "#F28DB2")},
      {"Starry, starry night", B::Gradient, P::Waves, M::Moon, M::Star, kRing | kThumb,
       Pal("#0F2A5F", "#3C6E9F", "#F6D365", "#F6D365", "#FFFFFF")},
      {"Zest for life", B::Solid, P::HalfMoon, M::Flower, M::Flower, kRing,
       Pal("#FF8C42", "#FF7A2B", "#FFF4E6", "#FFF4E6", "#FFD23F")},
      {"All you need is love", B::Solid, P::Hearts, M::Heart, M::Heart, kRing | kThumb,
       Pal("#FFE3EC", "#FFD0DE", "#FF4D6D", "#E01E4F", "#FFFFFF")},
      {"Frozen glam", B::Gradient, P::Glitter, M::Sparkle, M::Sparkle, kRing,
       Pal("#E3F7FF", "#8FD3F4", "#FFFFFF", "#FFFFFF", "#BDEBFF")},
      {"Fierce and fabulous", B::Solid, P::Leopard, M::Gem, M::Heart, kRing | kThumb,
       Pal("#E9C8A0", "#DDB88C", "#3B2417", "#C4302B", "#A86F3D")},
      {"Cherry blossom season", B::Gradient, P::Flowers, M::Flower, M::Flower, kRing,
       Pal("#FFF2F6", "#FFC6D6", "#FF9DB8", "#FF8FAB", "#FFE27A")},
      {"Marble muse", B::Marble, P::FrenchTip, M::Gem, M::Gem, kRing | kThumb,
       Pal("#FBFBFD", "#A9A9BC", "#D4AF37", "#E9E9F5", "#FFFFFF")},
      {"Groovy, baby", B::Solid, P::Waves, M::Flower, M::Flower, kRing,
       Pal("#F4D35E", "#EEC847", "#EE964B", "#F95738", "#0D3B66")},
      {"Party time!", B::Solid, P::Confetti, M::Star, M::Star, kRing | kThumb,
       Pal("#FFFFFF", "#F6F6F6", "#FF6B9A", "#FFC93C", "#4ECDC4")},
      {"Queen of nails", B::Shimmer, P::Glitter, M::Crown, M::Crown, kRing | kThumb | kMiddle,
       Pal("#D9B24C", "#B8902F", "#FFFFFF", "#FFF3C4", "#E84A7F")},
  };
  // The static list is built once, even if several threads make the first call together. It is
  // const, so no row ever moves, and a pointer to one, such as LevelPlan::look, stays valid.
  return looks;
}

// Takes a season number, so the first theme is 1, not 0. The first call builds all the theme
// lists, whichever one it asks for, because control passes every static declaration before it
// reaches the switch. Row i, counted from 0, of theme t is level 45 + 6 * (t - 1) + i, so the last
// row of theme 4 is 45 + 18 + 5 = 68. That holds only while each list keeps exactly six rows.
const std::vector<Look>& ThemeLooks(int theme) {
  // Levels 45 to 50. A theme may borrow from the general motifs: "Hocus pocus" has a moon as its
  // motif and a bat as its decal.
  static const std::vector<Look> halloween = {
      {"Pumpkin spice and all things nice", B::Gradient, P::Dots, M::Pumpkin, M::Pumpkin, kRing | kThumb,
       Pal("#FFF0DC", "#FFC58A", "#5A3418", "#FF7A1A", "#3B1F0E")},
      {"Going batty", B::Radial, P::Glitter, M::Bat, M::Bat, kRing | kThumb,
       Pal("#3A1F5C", "#FFB36B", "#E3CCFF", "#24123A", "#FFD23F")},
      {"Caught in the web", B::Solid, P::Web, M::Spider, M::Spider, kRing,
       Pal("#1F1A24", "#2B2433", "#FFFFFF", "#0E0B12", "#FFFFFF")},
      {"Boo!", B::Gradient, P::Stars, M::Ghost, M::Ghost, kRing | kThumb,
       Pal("#B9A3E3", "#6A4C93", "#FFFFFF", "#FFFFFF", "#FF9EB5")},
      {"Trick or treat", B::Solid, P::CandyCorn, M::CandyCorn, M::CandyCorn, kRing,
       Pal("#FFD23F", "#FFC93C", "#FF8C1A", "#FFD23F", "#FFF8EE")},
      {"Hocus pocus", B::Ombre, P::Stars, M::Moon, M::Bat, kRing | kThumb,
       Pal("#8E44AD", "#2E1550", "#FFE66D", "#FFE66D", "#FFFFFF")},
  };
  // Levels 51 to 56. Motif and decal differ only in the last two rows.
  static const std::vector<Look> christmas = {
      {"Let it snow", B::Gradient, P::SnowDots, M::Snowflake, M::Snowflake, kRing | kThumb,
       Pal("#DFF3FF", "#8EC3EE", "#FFFFFF", "#FFFFFF", "#BFE6FF")},
      {"O Christmas tree", B::Solid, P::Glitter, M::Tree, M::Tree, kRing,
       Pal("#1E6B3A", "#17552E", "#F2C14E", "#3E9E5B", "#E63946")},
      {"Sweet candy cane", B::Gradient, P::DiagStripes, M::CandyCane, M::CandyCane, kRing | kThumb,
       Pal("#FFFFFF", "#FFE3E7", "#FFC2CB", "#E63946", "#FFFFFF")},
      {"Cozy by the fire", B::Solid, P::Plaid, M::Gift, M::Gift, kRing,
       Pal("#B3001B", "#9A0017", "#0B5D1E", "#F2C14E", "#0B5D1E")},
      {"Wrapped with love", B::Solid, P::Dots, M::Gift, M::Ornament, kRing | kThumb,
       Pal("#C41E3A", "#A5172F", "#FFFFFF", "#2A7A46", "#F2C14E")},
      {"Jingle all the way", B::Shimmer, P::Stars, M::Ornament, M::Star, kRing | kThumb,
       Pal("#E4E6EE", "#C8CCD8", "#E2B23C", "#C41E3A", "#F2C14E")},
  };
  // Levels 57 to 62. Three rows share the CatFace motif and are told apart by their patterns
  // (Dots, Calico and Tiger) and their palettes.
  static const std::vector<Look> cat = {
      {"Paws and relax", B::Solid, P::Paws, M::Paw, M::Paw, kRing | kThumb,
       Pal("#FFD9E3", "#FFC7D5", "#FF8FAB", "#FF6F91", "#FFFFFF")},
      {"Purrfect", B::Solid, P::Dots, M::CatFace, M::CatFace, kRing,
       Pal("#FFE9C4", "#FFDCA8", "#2B2230", "#2B2230", "#FF9EB5")},
      {"Feline fine", B::Solid, P::Calico, M::CatFace, M::CatFace, kRing | kThumb,
       Pal("#FFF6E8", "#FFEBD1", "#F28C28", "#F6A04D", "#FF9EB5")},
      {"Catch of the day", B::Gradient, P::Waves, M::Fish, M::Fish, kRing,
       Pal("#A8E8E6", "#4FB3E8", "#FFFFFF", "#FF9F45", "#FFFFFF")},
      {"Having a ball", B::Solid, P::Paws, M::Yarn, M::Yarn, kRing | kThumb,
       Pal("#F9D0D6", "#F4B8C2", "#FFFFFF", "#9B6DD6", "#E3D2FF")},
      {"Meow-velous", B::Solid, P::Tiger, M::CatFace, M::Paw, kRing,
       Pal("#F6B26B", "#F4A04E", "#7A3E12", "#F08A24", "#FF9EB5")},
  };
  // Levels 63 to 68. The bunny appears in four of the six rows, as motif, as decal or as both.
  static const std::vector<Look> rabbit = {
      {"Some bunny loves you", B::Solid, P::Dots, M::Bunny, M::Bunny, kRing | kThumb,
       Pal("#E6F4D7", "#D7EDC2", "#FFFFFF", "#FFFFFF", "#FFB3C7")},
      {"Crunchy carrots", B::Gradient, P::Bands, M::Carrot, M::Carrot, kRing,
       Pal("#FFF3E0", "#FFD8A8", "#FFFFFF", "#FF8A1F", "#5BAA4A")},
      {"Egg-cellent!", B::Solid, P::Confetti, M::Egg, M::Egg, kRing | kThumb,
       Pal("#FFF9C4", "#FFF3A0", "#9AD0F5", "#B8A6F2", "#FF9EB5")},
      {"Spring has sprung", B::Gradient, P::Flowers, M::Flower, M::Bunny, kRing,
       Pal("#D8F0D9", "#8FCB92", "#FFFFFF", "#FFB3C7", "#FFE066")},
      {"Hoppy days", B::Solid, P::SnowDots, M::Bunny, M::Carrot, kRing | kThumb,
       Pal("#EFE3F6", "#E2D0EE", "#FFFFFF", "#FFFFFF", "#C9A6E8")},
      {"Sweet as a bunny", B::Ombre, P::GlitterFade, M::Egg, M::Bunny, kRing | kThumb,
       Pal("#FFD6E2", "#C5CAF0", "#FFFFFF", "#A7E3C9", "#FFFFFF")},
  };
  // Static because the function returns a reference: a temporary empty list would be gone before
  // the caller could read it.
  static const std::vector<Look> none;
  switch (theme) {
    case 1:
      return halloween;
    case 2:
      return christmas;
    case 3:
      return cat;
    case 4:
      return rabbit;
    // Season 0 and numbers outside 1 to 4 give an empty list instead of an error, so a caller has
    // to check the size before it takes a row. The looks of season 0 come from NormalLooks.
    default:
      return none;
  }
}

}  // namespace contentgen
