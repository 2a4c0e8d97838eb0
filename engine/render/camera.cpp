/*
 * Converts between world space and screen pixels, and keeps the list of enabled cameras from which
 * AllCameras and Main choose. OnEnable and OnDisable maintain that list, and the "Camera" static
 * reset empties it. The conversions use the transform's position and rotation, the field of view
 * and the current Screen size, so their results change with a resize.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/statics.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

std::vector<Ref<Camera>>& EnabledCameras() {
  static std::vector<Ref<Camera>> list;
  return list;
}

const StaticReset kReset("Camera", [] { EnabledCameras().clear(); });

}  // namespace

// Near is settled first because far's minimum depends on it: (0, 0) gives 0.0001 and 0.0001001.
// Far thus stays beyond near and the projection never divides by a zero range.
void Camera::SetClipPlanes(float nearPlane, float farPlane) {
  near_ = std::max(nearPlane, 1e-4f);
  far_ = std::max(farPlane, near_ * 1.001f);
}

float Camera::Aspect() const {
  return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Mat4 Camera::WorldToCameraMatrix() const {
  const Transform* t = GetTransform();
  // Scale is fixed at 1 so that a scaled object does not distort the view; ScreenToWorldPoint
  // leaves it out too.
  return glm::inverse(math::TRS(t->Position(), t->Rotation(), Vec3{1, 1, 1}));
}

Mat4 Camera::ProjectionMatrix() const {
  // Left-handed, looking along +z, with OpenGL's depth range of -1 to 1.
  return glm::perspectiveLH_NO(fieldOfView_ * math::kDeg2Rad, Aspect(), near_, far_);
}

// At 90 degrees on 800 x 600, a point at (0, 1, 2) in camera space has ndcY 0.5 and lands on (400,
// 450, 2). A negative z in the result means the point is behind the camera, with x and y mirrored.
Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 view = math::TransformPoint(WorldToCameraMatrix(), world);
  const float tanHalf = std::tan(fieldOfView_ * 0.5f * math::kDeg2Rad);
  // A point in the camera's own plane has no projection; keep it finite.
  const float z = std::abs(view.z) < 1e-12f ? 1e-12f : view.z;
  const float ndcX = view.x / (z * tanHalf * Aspect());
  const float ndcY = view.y / (z * tanHalf);
  return {(ndcX * 0.5f + 0.5f) * Screen::Width(), (ndcY * 0.5f + 0.5f) * Screen::Height(), view.z};
}

// Inverse of WorldToScreenPoint; depth is measured along the viewing axis, not as distance from
// the camera.
Vec3 Camera::ScreenToWorldPoint(float x, float y, float depth) const {
  const float tanHalf = std::tan(fieldOfView_ * 0.5f * math::kDeg2Rad);
  const float ndcX = x / Screen::Width() * 2.0f - 1.0f;
  const float ndcY = y / Screen::Height() * 2.0f - 1.0f;
  const Vec3 view{ndcX * depth * tanHalf * Aspect(), ndcY * depth * tanHalf, depth};
  const Transform* t = GetTransform();
  return t->Position() + t->Rotation() * view;
}

// Two points on the same pixel, one unit of depth apart, give the direction; the ray starts on the
// near plane.
Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 nearPoint = ScreenToWorldPoint(screen.x, screen.y, near_);
  const Vec3 farPoint = ScreenToWorldPoint(screen.x, screen.y, near_ + 1.0f);
  return Ray(nearPoint, farPoint - nearPoint);
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() {
  std::erase_if(EnabledCameras(), [this](const Ref<Camera>& c) { return c.Get() == this || !c; });
}

std::vector<Camera*> Camera::AllCameras() {
  auto& list = EnabledCameras();
  std::erase_if(list, [](const Ref<Camera>& c) { return !c; });
  std::vector<Camera*> out;
  for (const auto& c : list) {
    if (c->IsActiveAndEnabled()) out.push_back(c.Get());
  }
  // Lower Depth comes first, and the stable sort keeps equal depths in the order they were
  // enabled.
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
  return out;
}

// The first tagged camera in enabling order wins, whatever its Depth; otherwise the first active
// one, or null if there is none.
Camera* Camera::Main() {
  auto& list = EnabledCameras();
  Camera* first = nullptr;
  for (const auto& c : list) {
    Camera* cam = c.Get();
    if (!cam || !cam->IsActiveAndEnabled()) continue;
    if (cam->CompareTag("MainCamera")) return cam;
    if (!first) first = cam;
  }
  return first;
}

}  // namespace engine
