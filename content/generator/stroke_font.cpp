/*
 * Draws short labels as thick line strokes, with no font file involved. DrawText centres the text,
 * Strokes looks up each character's polylines through Glyph and turns them into segments in canvas
 * units, and StrokeDistance gives the canvas the distance from a point to the nearest of them.
 * Glyph coordinates have y pointing up from the baseline, so 0 is the foot of a letter and 1 its
 * top. TextWidth and Strokes must agree on the spacing, or the text drifts off centre.
 */
#include "content/generator/stroke_font.h"

#include <vector>

namespace contentgen {
namespace {

// Glyphs live in a box 0.7 wide and 1 tall; each is a set of polylines.
using Line = std::vector<Vec2>;
// The step from one letter to the next at height 1: the 0.7 box plus a gap of 0.2.
constexpr float kAdvance = 0.9f;

// Angles are in degrees, counterclockwise from the right, and a sweep to a smaller angle runs
// clockwise. Both ends are included, so 12 steps give 13 points, and 0 to 360 closes on its
// starting point.
Line Arc(Vec2 c, Vec2 r, float fromDeg, float toDeg, int steps = 12) {
  Line l;
  for (int i = 0; i <= steps; ++i) {
    const float a = (fromDeg + (toDeg - fromDeg) * i / steps) * kPi / 180;
    l.push_back(c + Vec2{std::cos(a) * r.x, std::sin(a) * r.y});
  }
  return l;
}

std::vector<Line> Glyph(char ch) {
  switch (ch) {
    case '0':
      return {Arc({0.35f, 0.5f}, {0.33f, 0.5f}, 0, 360, 24)};
    case '1':
      return {{{0.15f, 0.8f}, {0.4f, 1.0f}, {0.4f, 0.0f}}, {{0.15f, 0.0f}, {0.62f, 0.0f}}};
    case '2': {
      Line l = Arc({0.35f, 0.68f}, {0.3f, 0.3f}, 160, -30);
      l.push_back({0.05f, 0.0f});
      l.push_back({0.68f, 0.0f});
      return {l};
    }
    case '3':
      return {Arc({0.33f, 0.74f}, {0.3f, 0.26f}, 150, -90), Arc({0.33f, 0.26f}, {0.34f, 0.26f}, 90, -150)};
    case '4':
      return {{{0.55f, 0.0f}, {0.55f, 1.0f}, {0.02f, 0.3f}, {0.7f, 0.3f}}};
    case '5': {
      Line l = {{0.65f, 1.0f}, {0.12f, 1.0f}, {0.08f, 0.55f}};
      Line a = Arc({0.35f, 0.33f}, {0.33f, 0.33f}, 130, -150);
      return {l, a};
    }
    case '6':
      // The tail's arc starts at (0.04, 0.35), by the left edge of the bowl, and rises to the
      // upper right.
      return {Arc({0.36f, 0.32f}, {0.32f, 0.32f}, 0, 360, 20), Arc({0.6f, 0.35f}, {0.56f, 0.65f}, 180, 75)};
    case '7':
      return {{{0.02f, 1.0f}, {0.68f, 1.0f}, {0.25f, 0.0f}}};
    case '8':
      return {Arc({0.35f, 0.76f}, {0.26f, 0.24f}, 0, 360, 20),
              Arc({0.35f, 0.27f}, {0.32f, 0.27f}, 0, 360, 20)};
    case '9':
      return {Arc({0.34f, 0.68f}, {0.32f, 0.32f}, 0, 360, 20), Arc({0.1f, 0.65f}, {0.56f, 0.65f}, 0, -105)};
    case 'C':
      return {Arc({0.4f, 0.5f}, {0.36f, 0.5f}, 45, 315, 20)};
    case 'D': {
      // The arc runs from (0.2, 0) to (0.2, 1); the added points join both ends to the stem at x
      // 0.05 and close the outline.
      Line l = Arc({0.2f, 0.5f}, {0.48f, 0.5f}, -90, 90, 16);
      l.insert(l.begin(), {0.05f, 0.0f});
      l.push_back({0.05f, 1.0f});
      l.push_back({0.05f, 0.0f});
      return {l};
    }
    case 'E':
      return {{{0.65f, 1.0f}, {0.05f, 1.0f}, {0.05f, 0.0f}, {0.65f, 0.0f}}, {{0.05f, 0.5f}, {0.5f, 0.5f}}};
    case 'J': {
      Line l = {{0.6f, 1.0f}, {0.6f, 0.3f}};
      // The hook starts at (0.6, 0.3), exactly where the stem ends, so the two can be joined into
      // one line.
      Line a = Arc({0.33f, 0.3f}, {0.27f, 0.3f}, 0, -180);
      l.insert(l.end(), a.begin(), a.end());
      return {l};
    }
    case 'K':
      return {
          {{0.05f, 0.0f}, {0.05f, 1.0f}}, {{0.65f, 1.0f}, {0.05f, 0.38f}}, {{0.25f, 0.58f}, {0.68f, 0.0f}}};
    case 'L':
      return {{{0.05f, 1.0f}, {0.05f, 0.0f}, {0.62f, 0.0f}}};
    case 'N':
      return {{{0.05f, 0.0f}, {0.05f, 1.0f}, {0.65f, 0.0f}, {0.65f, 1.0f}}};
    case 'P': {
      Line l = {{0.05f, 0.0f}, {0.05f, 1.0f}, {0.35f, 1.0f}};
      Line a = Arc({0.35f, 0.74f}, {0.3f, 0.26f}, 90, -90);
      l.insert(l.end(), a.begin(), a.end());
      l.push_back({0.05f, 0.48f});
      return {l};
    }
    case 'R': {
      Line l = {{0.05f, 0.0f}, {0.05f, 1.0f}, {0.35f, 1.0f}};
      Line a = Arc({0.35f, 0.74f}, {0.3f, 0.26f}, 90, -90);
      l.insert(l.end(), a.begin(), a.end());
      l.push_back({0.05f, 0.48f});
      return {l, {{0.35f, 0.48f}, {0.68f, 0.0f}}};
    }
    case 'S':
      // The two bowls meet at (0.35, 0.5): the upper one ends at 270 degrees and the lower one
      // begins at 90.
      return {Arc({0.35f, 0.75f}, {0.3f, 0.25f}, 20, 270), Arc({0.35f, 0.25f}, {0.32f, 0.25f}, 90, -200)};
    case 'T':
      return {{{0.0f, 1.0f}, {0.7f, 1.0f}}, {{0.35f, 1.0f}, {0.35f, 0.0f}}};
    case 'U': {
      Line l = {{0.05f, 1.0f}, {0.05f, 0.32f}};
      Line a = Arc({0.35f, 0.32f}, {0.3f, 0.32f}, 180, 360);
      l.insert(l.end(), a.begin(), a.end());
      l.push_back({0.65f, 1.0f});
      return {l};
    }
    default:
      // No polylines, but Strokes places letters by their index, so the character still takes up a
      // full step.
      return {};
  }
}

std::vector<std::pair<Vec2, Vec2>> Strokes(std::string_view text, Vec2 origin, float height) {
  std::vector<std::pair<Vec2, Vec2>> strokes;
  for (size_t i = 0; i < text.size(); ++i) {
    const Vec2 o = origin + Vec2{kAdvance * height * static_cast<float>(i), 0};
    for (const Line& line : Glyph(text[i])) {
      // A line of k points gives k - 1 segments; comparing j + 1 with the size avoids subtracting
      // from an unsigned zero.
      for (size_t j = 0; j + 1 < line.size(); ++j)
        strokes.emplace_back(o + line[j] * height, o + line[j + 1] * height);
    }
  }
  return strokes;
}

float StrokeDistance(Vec2 p, const std::vector<std::pair<Vec2, Vec2>>& strokes, float weight) {
  // With no strokes the distance stays huge, so blank text covers no point.
  float d = 1e9f;
  for (const auto& [a, b] : strokes) d = std::min(d, sdf::Segment(p, a, b, weight * 0.5f));
  return d;
}

}  // namespace

float TextWidth(std::string_view text, float height) {
  // The last letter adds its box but no gap: two letters at height 1 are 0.9 + 0.7 = 1.6 wide. The
  // empty case comes first because size() - 1 would wrap round.
  return text.empty() ? 0 : height * (kAdvance * static_cast<float>(text.size() - 1) + 0.7f);
}

void DrawText(Canvas& canvas, std::string_view text, Vec2 centre, float height, float weight, Color color) {
  const float w = TextWidth(text, height);
  const Vec2 origin = centre - Vec2{w * 0.5f, height * 0.5f};
  // A stroke reaches half its weight beyond its centre line, so the box is padded by a whole
  // weight.
  const Bounds b{origin - Vec2{weight, weight}, origin + Vec2{w + weight, height + weight}};
  const auto strokes = Strokes(text, origin, height);
  canvas.FillShape([&](Vec2 p) { return StrokeDistance(p, strokes, weight); }, color, b);
}

}  // namespace contentgen
