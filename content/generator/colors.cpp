/*
 * Parses hex colour text and derives colours by blending straight RGBA, with Mix, Shade and
 * Desaturate all reduced to Color::Lerp towards a target.
 */
#include "content/generator/colors.h"

#include <cassert>

namespace contentgen {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Color Hex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  assert((hex.size() == 6 || hex.size() == 8) && "colour tables use #RRGGBB or #RRGGBBAA");
  // Alpha starts at 255, so six digits give an opaque colour: #F4F1F8 becomes 244, 241, 248, 255.
  int bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i + 1 < hex.size() && i / 2 < 4; i += 2) {
    const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    assert(hi >= 0 && lo >= 0 && "colour tables use hex digits only");
    bytes[i / 2] = hi * 16 + lo;
  }
  return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

Color Shade(Color c, float t) {
  // The target carries c's own alpha, so the blend cannot change it; t = -0.25 goes a quarter of
  // the way to black.
  const Color target = t >= 0 ? Color{1, 1, 1, c.a} : Color{0, 0, 0, c.a};
  return Color::Lerp(c, target, t >= 0 ? t : -t);
}

float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

Color Desaturate(Color c, float t) {
  const float y = Luma(c);
  return Color::Lerp(c, Color{y, y, y, c.a}, t);
}

Color Contrast(Color c) { return Luma(c) > 0.6f ? Color{0.15f, 0.12f, 0.14f, 1} : Color{1, 1, 1, 1}; }

}  // namespace contentgen
