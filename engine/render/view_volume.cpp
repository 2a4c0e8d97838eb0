/*
 * Projects the eight corners of a box and reports whether one clip plane has all of them beyond
 * it.
 */
#include "engine/render/view_volume.h"

#include "engine/render/mesh.h"

namespace engine {

bool OutsideViewVolume(const Mat4& modelViewProjection, const Bounds& local) {
  // Per plane, a bit set while every corner so far lies beyond it.
  unsigned allBeyond = 0x3f;
  // The bits of corner pick min or max per axis: 5 is max x, min y, max z. The loop ends once no
  // plane has every corner beyond it.
  for (int corner = 0; corner < 8 && allBeyond; ++corner) {
    const Vec4 p = modelViewProjection * Vec4(corner & 1 ? local.max.x : local.min.x,
                                              corner & 2 ? local.max.y : local.min.y,
                                              corner & 4 ? local.max.z : local.min.z, 1.0f);
    unsigned beyond = 0;
    // Comparing with w instead of dividing by it keeps the test right for corners behind the
    // camera.
    if (p.x < -p.w) beyond |= 1;
    if (p.x > p.w) beyond |= 2;
    if (p.y < -p.w) beyond |= 4;
    if (p.y > p.w) beyond |= 8;
    if (p.z < -p.w) beyond |= 16;
    if (p.z > p.w) beyond |= 32;
    allBeyond &= beyond;
  }
  return allBeyond != 0;
}

}  // namespace engine
