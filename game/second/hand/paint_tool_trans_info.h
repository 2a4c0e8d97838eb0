#pragma once
// A place kept on a tool object (position, rotation, scale); nothing reads it in play.
#include "engine/core/component.h"
#include "engine/math/math.h"

class PaintToolTransInfo : public engine::Component {
 public:
  engine::Vec3 Pos{0, 0, 0};
  engine::Vec3 Rotate{0, 0, 0};
  engine::Vec3 Scale{1, 1, 1};
};
