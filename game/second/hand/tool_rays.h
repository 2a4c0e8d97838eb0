#pragma once
// What the tools touch: a ray from the main camera's position through a point on the tool.
#include <optional>

#include "engine/physics/raycast_hit.h"

namespace engine {
class Transform;
}

/// The nearest hit of the ray from the main camera through `point` (unlimited length); none
/// without a camera or a point, or when it meets nothing.
std::optional<engine::RaycastHit> CastThrough(const engine::Transform* point);
