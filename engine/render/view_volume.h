#pragma once
// Whether a mesh can show at all: its bounding box against the view volume of a camera, in GL's
// clip space (x, y and z within -w and w), so meshes wholly off the screen cost the renderer
// nothing.
#include "engine/math/math.h"

namespace engine {

struct Bounds;

/// True when the box `local`, placed by `modelViewProjection`, lies wholly beyond one plane of the
/// view volume (left, right, bottom, top, near or far): none of it can be drawn. A box that
/// merely might be outside (across a corner of the volume) counts as inside.
bool OutsideViewVolume(const Mat4& modelViewProjection, const Bounds& local);

}  // namespace engine
