#pragma once
// Colour helpers for the art: straight (not premultiplied) RGBA in 0..1, written as hex in tables.
#include <string_view>

#include "engine/math/math.h"

namespace contentgen {

using engine::Color;

/// "#RRGGBB" or "#RRGGBBAA"; a malformed text is a programming error in a table (asserts).
Color Hex(std::string_view hex);
Color WithAlpha(Color c, float a);
/// Linear mix of the colour channels (alpha too), t in 0..1.
Color Mix(Color a, Color b, float t);
/// Towards white (t > 0) or black (t < 0) by |t|, alpha kept.
Color Shade(Color c, float t);
/// Towards its own grey by t (0 keeps it, 1 grey), alpha kept.
Color Desaturate(Color c, float t);
/// Rec. 601 luma.
float Luma(Color c);
/// Black or white, whichever reads better on `c`.
Color Contrast(Color c);

}  // namespace contentgen
