#pragma once
// Framing a set of points for the photo: the camera keeps its rotation and field of view and is
// moved so that the points fill the photo's square of the screen, centred in it, with a margin.
#include <span>

#include "engine/math/math.h"
#include "game/shared/photo.h"

namespace engine {
class Camera;
}

/// Moves `camera`'s object (its rotation kept) so that `points` project into `square` (screen
/// pixels), centred, their wider extent `fill` of the square's side. Nothing without points or a
/// square. Returns the camera's new position.
engine::Vec3 FrameForPhoto(engine::Camera& camera, std::span<const engine::Vec3> points, PhotoRect square,
                           float fill);
