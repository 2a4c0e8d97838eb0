/*
 * Casts from the main camera's position, not from the tool, so the hit can lie in front of the
 * given point or beyond it.
 */
#include "game/second/hand/tool_rays.h"

#include "engine/core/transform.h"
#include "engine/math/ray.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

std::optional<engine::RaycastHit> CastThrough(const engine::Transform* point) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || !point) return std::nullopt;
  const engine::Vec3 from = camera->GetTransform()->Position();
  return engine::Physics::Raycast(engine::Ray(from, point->Position() - from));
}
