#pragma once
// The second generation's tool rig and camera in numbers: the rig's bounds around the nail it
// works on, its rest place, the clippers' blade points and the camera's look. Play builds and
// moves the rig from these, and the content check of reachable shell pieces places it the same
// way, so that what the check proves is what a player can do.
#include "engine/math/math.h"

namespace frontend2 {

/// The rig's bounds around the nail's position, world x and z; its height never changes.
inline constexpr float kRigMinX = -1.8f, kRigMaxX = 1.6f, kRigMinZ = -5.0f, kRigMaxZ = 1.0f;
/// Where the rig stands, from the nail, when its tool changes.
inline constexpr engine::Vec3 kRigRestOffset{1.0f, 0.2f, -2.8f};
/// The tools' art is drawn with its working point at (0, 0, 0.5); the rig wears it smaller.
inline constexpr float kToolScale = 0.7f;
inline constexpr engine::Vec3 kToolPoint{0, 0, 0.5f * kToolScale};
/// The clippers' jaws in the rig's space: the middle first, so a piece under the middle is the
/// one clipped.
inline constexpr engine::Vec3 kBladePoints[] = {kToolPoint, {-0.08f, 0, 0.33f}, {0.08f, 0, 0.33f}};
/// The camera looks down at 60 degrees through a 35-degree field of view.
inline constexpr engine::Vec3 kCameraRotation{60, 0, 0};
inline constexpr float kCameraFieldOfView = 35;

}  // namespace frontend2
