#pragma once
// The interface's colours, in one place so that the screens and the generated plates agree: a rose-and-cream
// salon with plum ink, mint for "go on" actions, sky blue for rewarded videos and gold for rewards.
#include <cmath>

#include "engine/math/math.h"

namespace content::palette {

using engine::Color;

// Ink.
inline constexpr Color kPlum = Color::FromBytes(108, 43, 74);       // titles, numbers on cream
inline constexpr Color kPlumSoft = Color::FromBytes(150, 92, 122);  // secondary lines
inline constexpr Color kWhite = Color::White();
inline constexpr Color kSnow = Color::FromBytes(252, 252, 252);  // captions on coloured buttons

// Surfaces.
inline constexpr Color kCream = Color::FromBytes(255, 246, 248);
inline constexpr Color kCreamDeep = Color::FromBytes(255, 231, 238);
inline constexpr Color kBlush = Color::FromBytes(255, 214, 228);
inline constexpr Color kBlushDeep = Color::FromBytes(250, 188, 210);
inline constexpr Color kPanelBorder = Color::FromBytes(244, 143, 177);
inline constexpr Color kBackdrop = Color::FromBytes(42, 16, 48, 150);  // dims what lies behind a dialog
inline constexpr Color kInvisible = Color::FromBytes(255, 255, 255, 0);

// Actions.
inline constexpr Color kRose = Color::FromBytes(255, 111, 159);
inline constexpr Color kRoseDeep = Color::FromBytes(224, 69, 123);
inline constexpr Color kBerry = Color::FromBytes(176, 40, 92);  // the lip under a deep rose face
inline constexpr Color kMint = Color::FromBytes(60, 200, 180);
inline constexpr Color kMintDeep = Color::FromBytes(33, 156, 140);
inline constexpr Color kSky = Color::FromBytes(79, 163, 247);
inline constexpr Color kSkyDeep = Color::FromBytes(47, 118, 204);
inline constexpr Color kLilac = Color::FromBytes(155, 123, 234);
inline constexpr Color kLilacDeep = Color::FromBytes(112, 84, 196);
inline constexpr Color kGold = Color::FromBytes(255, 201, 60);
inline constexpr Color kGoldDeep = Color::FromBytes(232, 150, 20);
inline constexpr Color kAmber = Color::FromBytes(150, 84, 0);  // gold amounts written on cream or grey
inline constexpr Color kGrey = Color::FromBytes(206, 196, 204);
inline constexpr Color kGreyDeep = Color::FromBytes(160, 146, 158);

// The three hand skins, as the skin textures show them.
inline constexpr Color kSkinTones[3] = {Color::FromBytes(246, 213, 195), Color::FromBytes(221, 166, 132),
                                        Color::FromBytes(152, 96, 63)};

// Brands of the publisher's pages.
inline constexpr Color kFacebook = Color::FromBytes(24, 119, 242);
inline constexpr Color kYoutube = Color::FromBytes(255, 40, 40);
inline constexpr Color kInstagram = Color::FromBytes(225, 48, 108);
inline constexpr Color kTwitter = Color::FromBytes(29, 161, 242);

// Shading of the raised shapes.
inline constexpr Color kCardLip = Color::FromBytes(228, 143, 174);
inline constexpr Color kBadgeLip = Color::FromBytes(236, 160, 188);
inline constexpr Color kKnobLip = Color::FromBytes(220, 206, 214);
inline constexpr Color kBannerBottom = Color::FromBytes(255, 226, 236);  // lower half of white banner words
/// White at `alpha` (0 to 255): glosses, shines and veils.
constexpr Color WhiteAlpha(int alpha) { return Color::FromBytes(255, 255, 255, alpha); }

// Pictures.
inline constexpr Color kHeartDeep = Color::FromBytes(255, 72, 124);
inline constexpr Color kHeartLight = Color::FromBytes(255, 128, 168);
inline constexpr Color kSkinShadow = Color::FromBytes(226, 178, 156);
inline constexpr Color kPlaster = Color::FromBytes(242, 196, 146);
inline constexpr Color kPlasterEdge = Color::FromBytes(214, 160, 112);
inline constexpr Color kPlasterPad = Color::FromBytes(252, 232, 212);
inline constexpr Color kPaper = Color::FromBytes(255, 253, 250);
inline constexpr Color kPaperEdge = Color::FromBytes(240, 220, 228);
inline constexpr Color kPaperShadow = Color::FromBytes(120, 60, 90, 70);
inline constexpr Color kTape = Color::FromBytes(255, 214, 228, 200);
inline constexpr Color kPageEdge = Color::FromBytes(236, 220, 232);
inline constexpr Color kOuchTop = Color::FromBytes(255, 138, 92);
inline constexpr Color kOuchBottom = Color::FromBytes(232, 56, 79);
inline constexpr Color kTreasureGlow = Color::FromBytes(255, 236, 150, 220);
inline constexpr Color kTreasureRays = Color::FromBytes(255, 246, 200, 200);
inline constexpr Color kRewardRays = Color::FromBytes(255, 214, 110, 190);

/// The ink of a caption on `face`: white where it reads plainly (4.5 : 1 on the flat colour, which
/// leaves room for the gloss a raised plate lays over its upper half), plum where the face is too
/// light for white (gold, grey, the pastel actions). Luminance by the sRGB definition.
inline Color InkOn(Color face) {
  auto luminance = [](Color c) {
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  };
  return (1.05f / (luminance(face) + 0.05f)) >= 4.5f ? kSnow : kPlum;
}

// Links in rich text, as a #RRGGBB tag value.
inline constexpr const char* kLinkTag = "#2F76CC";

}  // namespace content::palette
