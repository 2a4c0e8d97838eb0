/*
 * Projects world points through a View and searches for the camera position that frames a set of
 * points. FitView judges each trial distance with Project, the same projection that ToScreen turns
 * into pixels. Depth along the view axis travels in z throughout.
 */
#include "content/models/view_fit.h"

#include <algorithm>
#include <cmath>

namespace modelgen {

Vec3 View::Project(Vec3 world) const {
  const engine::Mat4 toCamera = glm::inverse(engine::math::TRS(position, Rotation(), Vec3{1, 1, 1}));
  const Vec3 v = engine::math::TransformPoint(toCamera, world);
  const float tanHalf = std::tan(fieldOfView * 0.5f * engine::math::kDeg2Rad);
  // A point level with the camera would divide by zero. The returned z is still the true depth; a
  // point behind the camera comes out mirrored, with z negative.
  const float z = std::abs(v.z) < 1e-12f ? 1e-12f : v.z;
  return {v.x / (z * tanHalf * aspect), v.y / (z * tanHalf), v.z};
}

Vec3 View::ToScreen(Vec3 world, int width, int height) const {
  const Vec3 ndc = Project(world);
  return {(ndc.x * 0.5f + 0.5f) * width, (ndc.y * 0.5f + 0.5f) * height, ndc.z};
}

View FitView(const std::vector<Vec3>& points, Vec3 euler, float fieldOfView, float aspect, ScreenBox box) {
  Vec3 aim{0, 0, 0};
  for (const Vec3& p : points) aim += p;
  // Needs at least one point, since the mean divides by their count.
  aim /= static_cast<float>(points.size());
  View view;
  view.euler = euler;
  view.fieldOfView = fieldOfView;
  view.aspect = aspect;
  const engine::Quat rot = view.Rotation();
  const Vec3 forward = rot * engine::math::kForward, right = rot * engine::math::kRight,
             up = rot * engine::math::kUp;
  const float tanHalf = std::tan(fieldOfView * 0.5f * engine::math::kDeg2Rad);
  const float boxX = 0.5f * (box.minX + box.maxX), boxY = 0.5f * (box.minY + box.maxY);

  // For a distance, slide the camera sideways until the points sit centred in the box; report
  // whether they then fit. Fitting is monotonic in the distance, so a bisection finds the closest.
  auto place = [&](float distance, View& out) {
    out = view;
    out.position = aim - forward * distance;
    for (int iteration = 0; iteration < 40; ++iteration) {
      float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f, depth = 0;
      for (const Vec3& p : points) {
        const Vec3 n = out.Project(p);
        x0 = std::min(x0, n.x), x1 = std::max(x1, n.x), y0 = std::min(y0, n.y), y1 = std::max(y1, n.y);
        depth += n.z;
      }
      depth /= static_cast<float>(points.size());
      const float ex = 0.5f * (x0 + x1) - boxX, ey = 0.5f * (y0 + y1) - boxY;
      // An error of ex spans ex * depth * tanHalf * aspect in the world at the mean depth. Nearer
      // and further points shift by other amounts on screen, so the step is repeated until the
      // rest is negligible.
      out.position += right * (ex * depth * tanHalf * aspect) + up * (ey * depth * tanHalf);
      if (std::abs(ex) < 1e-5f && std::abs(ey) < 1e-5f) break;
    }
    for (const Vec3& p : points) {
      const Vec3 n = out.Project(p);
      if (n.z < 1.0f || n.x < box.minX || n.x > box.maxX || n.y < box.minY || n.y > box.maxY) return false;
    }
    return true;
  };
  float lo = 1.0f, hi = 500.0f;
  View best;
  // Fills best with the view from 500 away, which is what comes back if no trial fits.
  place(hi, best);
  for (int i = 0; i < 50; ++i) {
    const float mid = 0.5f * (lo + hi);
    View candidate;
    if (place(mid, candidate)) {
      hi = mid;
      best = candidate;
    } else {
      lo = mid;
    }
  }
  return best;
}

// From (0, 10, 0) through (0, 6, 3) to height 0, t is -10 / -4 = 2.5 and the result (0, 0, 7.5). A
// level line gives back its starting point.
Vec3 OntoPlane(Vec3 from, Vec3 through, float height) {
  const Vec3 d = through - from;
  const float t = std::abs(d.y) < 1e-9f ? 0.0f : (height - from.y) / d.y;
  return from + d * t;
}

}  // namespace modelgen
