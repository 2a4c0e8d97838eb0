#pragma once
// The camera as the engine projects (a perspective camera with a vertical field of view on a
// portrait screen), and a fit that places it to frame a set of points.
#include <vector>

#include "engine/math/math.h"

namespace modelgen {

using engine::Vec3;

struct View {
  Vec3 position{0, 0, 0};
  Vec3 euler{0, 0, 0};  // degrees
  float fieldOfView = 35.0f;
  float aspect = 0.5625f;

  engine::Quat Rotation() const { return engine::math::Euler(euler); }
  /// Normalised device x, y (-1 to 1 across the screen) and the depth in front of the camera.
  Vec3 Project(Vec3 world) const;
  /// The same in pixels of a `width` x `height` screen, from the lower-left corner.
  Vec3 ToScreen(Vec3 world, int width, int height) const;
};

/// The region of the screen to fill, in normalised device coordinates.
struct ScreenBox {
  float minX = -1, maxX = 1, minY = -1, maxY = 1;
};

/// A view turned by `euler` that shows every point inside `box`, as close as it can, with the
/// points' projection centred in the box.
View FitView(const std::vector<Vec3>& points, Vec3 euler, float fieldOfView, float aspect, ScreenBox box);

/// Where the ray from `from` through `through` meets the horizontal plane at `height`.
Vec3 OntoPlane(Vec3 from, Vec3 through, float height);

}  // namespace modelgen
