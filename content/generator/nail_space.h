#pragma once
// The space nail designs are drawn in. A design covers the nail's whole texture square: u across
// the nail from left to right, v from the cuticle (0) to the free edge (1). The nail it is
// stretched over is about 3 wide to 4 long, so designs are drawn in units of the nail's width,
// x from 0 to 1 and y from 0 (cuticle) to kNailLength (free edge), and come out undistorted there.
#include "content/generator/canvas.h"

namespace contentgen {

inline constexpr float kNailAspect = 0.75f;  // width / length
inline constexpr float kNailLength = 1.0f / kNailAspect;
inline constexpr int kDesignSize = 256;

/// A design-sized canvas whose frame is the nail space.
inline Canvas NailCanvas(int size = kDesignSize) {
  Canvas c(size, size);
  c.SetFrameRect({0, 0}, {1, kNailLength});
  return c;
}

/// The nail's outline: a rectangle with a round free edge and a shallow cuticle curve, touching all
/// four sides of the texture square. Negative inside.
inline float NailOutline(Vec2 p) {
  const float capR = 0.5f, cuticleR = 0.16f;
  float d = sdf::Box(p, {0.5f, (cuticleR + kNailLength - capR) * 0.5f},
                     {0.5f, (kNailLength - capR - cuticleR) * 0.5f});
  d = std::min(d, sdf::Ellipse(p, {0.5f, kNailLength - capR}, {0.5f, capR}));
  d = std::min(d, sdf::Ellipse(p, {0.5f, cuticleR}, {0.5f, cuticleR}));
  return d;
}

/// Where motifs sit on a nail: a little towards the free edge, where the nail is widest in view.
inline constexpr Vec2 kNailCentre{0.5f, kNailLength * 0.54f};

}  // namespace contentgen
