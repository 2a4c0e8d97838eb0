#include "game/second/hand/photo_framing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace {

struct ScreenBox {
  float minX = std::numeric_limits<float>::max(), minY = std::numeric_limits<float>::max();
  float maxX = std::numeric_limits<float>::lowest(), maxY = std::numeric_limits<float>::lowest();
  bool behind = false;
};

ScreenBox Project(const engine::Camera& camera, std::span<const engine::Vec3> points) {
  ScreenBox box;
  for (const engine::Vec3& p : points) {
    const engine::Vec3 s = camera.WorldToScreenPoint(p);
    if (s.z <= camera.NearClipPlane()) box.behind = true;
    box.minX = std::min(box.minX, s.x);
    box.maxX = std::max(box.maxX, s.x);
    box.minY = std::min(box.minY, s.y);
    box.maxY = std::max(box.maxY, s.y);
  }
  return box;
}

}  // namespace

engine::Vec3 FrameForPhoto(engine::Camera& camera, std::span<const engine::Vec3> points, PhotoRect square,
                           float fill) {
  engine::Transform* t = camera.GetGameObject()->GetTransform();
  if (points.empty() || square.side <= 0) return t->Position();
  engine::Vec3 centre{0, 0, 0};
  for (const engine::Vec3& p : points) centre += p;
  centre /= static_cast<float>(points.size());
  const engine::Vec3 forward = t->Forward(), right = t->Right(), up = t->Up();
  // Pixels per unit of the view plane at distance 1.
  const float focal = 0.5f * static_cast<float>(engine::Screen::Height()) /
                      std::tan(0.5f * camera.FieldOfView() * engine::math::kDeg2Rad);
  float depth = 0;
  for (const engine::Vec3& p : points) depth = std::max(depth, std::fabs(glm::dot(p - centre, forward)));
  // Start far enough that every point is in front, then settle the distance and the aim together:
  // the points lie at nearly one depth, so a few rounds of the pinhole's proportions agree.
  float distance = std::max(1.0f, 2 * depth + camera.NearClipPlane());
  engine::Vec3 offset{0, 0, 0};
  const float wanted = fill * static_cast<float>(square.side);
  const float aimX = square.x + 0.5f * square.side, aimY = square.y + 0.5f * square.side;
  for (int round = 0; round < 12; ++round) {
    t->SetPosition(centre - forward * distance + offset);
    const ScreenBox box = Project(camera, points);
    if (box.behind) {
      distance *= 2;
      continue;
    }
    const float extent = std::max({box.maxX - box.minX, box.maxY - box.minY, 1.0f});
    const float shiftX = 0.5f * (box.minX + box.maxX) - aimX, shiftY = 0.5f * (box.minY + box.maxY) - aimY;
    // The centre's image moves against the camera: shifting right by d at distance D moves it
    // d * focal / D pixels left.
    offset += right * (shiftX * distance / focal) + up * (shiftY * distance / focal);
    const float scaled = std::max(distance * extent / wanted, depth + camera.NearClipPlane());
    if (std::fabs(scaled - distance) < 1e-4f * distance && std::fabs(shiftX) < 0.5f &&
        std::fabs(shiftY) < 0.5f)
      break;
    // The offset was measured at the old distance; it scales with the new one.
    offset *= scaled / distance;
    distance = scaled;
  }
  t->SetPosition(centre - forward * distance + offset);
  return t->Position();
}
