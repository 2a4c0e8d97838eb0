#pragma once
// The generator's own random source: SplitMix64, seeded from the names of what is being drawn, so
// that each picture's scatter is fixed by its name alone and not by the order pictures are drawn in.
#include <cstdint>
#include <string_view>

namespace contentgen {

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  /// Seeded from a text (FNV-1a) and a number, e.g. Rng("glitter", level * 10 + finger).
  Rng(std::string_view name, uint64_t salt) : state_(Hash(name) ^ (salt * 0x9E3779B97F4A7C15ull)) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// In [0, 1).
  float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
  float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
  /// In [lo, hiExclusive); lo when the range is empty.
  int Range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    return lo + static_cast<int>(Next() % static_cast<uint64_t>(hiExclusive - lo));
  }

  static uint64_t Hash(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
  }

 private:
  uint64_t state_;
};

}  // namespace contentgen
