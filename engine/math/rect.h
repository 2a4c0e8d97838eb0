#pragma once
#include "engine/math/math.h"

namespace engine {

/// An axis-aligned rectangle: x, y is the lower-left corner (screen and texture conventions).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vec2 Size() const { return {width, height}; }
  /// Lower and left edges inside, upper and right edges outside.
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool Overlaps(const Rect& o) const {
    return o.x < XMax() && o.XMax() > x && o.y < YMax() && o.YMax() > y;
  }
  static Rect MinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
