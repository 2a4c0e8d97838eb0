#pragma once
// Smooth value noise for organic patterns (marble, animal print, skin), seeded and optionally
// periodic so that a texture can tile.
#include <cmath>
#include <cstdint>

#include "engine/math/math.h"

namespace contentgen {

class Noise {
 public:
  /// `period` > 0 makes the lattice repeat every `period` units (for tiling textures).
  explicit Noise(uint32_t seed, int period = 0) : seed_(seed), period_(period) {}

  /// In 0..1, smooth, one feature per unit.
  float Value(engine::Vec2 p) const {
    const float fx = std::floor(p.x), fy = std::floor(p.y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = Fade(p.x - fx), ty = Fade(p.y - fy);
    const float a = Lattice(ix, iy), b = Lattice(ix + 1, iy), c = Lattice(ix, iy + 1),
                d = Lattice(ix + 1, iy + 1);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
  }

  /// Sum of `octaves` octaves, each twice the frequency and half the weight; 0..1.
  float Fractal(engine::Vec2 p, int octaves) const {
    float sum = 0, weight = 0.5f, total = 0;
    Noise layer = *this;
    for (int i = 0; i < octaves; ++i) {
      sum += layer.Value(p) * weight;
      total += weight;
      p *= 2.0f;
      weight *= 0.5f;
      layer.period_ *= 2;
      layer.seed_ += 101;
    }
    return sum / total;
  }

 private:
  static float Fade(float t) { return t * t * (3 - 2 * t); }
  float Lattice(int x, int y) const {
    if (period_ > 0) {
      x = ((x % period_) + period_) % period_;
      y = ((y % period_) + period_) % period_;
    }
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed_ * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
  }

  uint32_t seed_;
  int period_;
};

}  // namespace contentgen
