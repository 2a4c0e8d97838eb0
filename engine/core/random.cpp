/*
 * Keeps one process-wide generator state from which all draws come, so the order of calls is part
 * of what a seed reproduces. InitState and the static reset replace the state, Next advances it,
 * and the ranged forms scale a single draw.
 */
#include "engine/core/random.h"

#include "engine/core/statics.h"

namespace engine {
namespace {

// xoshiro256** (Blackman and Vigna, https://prng.di.unimi.it/), seeded through splitmix64.
struct State {
  uint64_t s[4];
};

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

State Seeded(uint64_t seed) {
  State st;
  // SplitMix advances seed by reference, so the four words differ and even seed 0 avoids the
  // all-zero state, from which the generator would never leave.
  for (auto& w : st.s) w = SplitMix(seed);
  return st;
}

State& Current() {
  static State state = Seeded(0);
  return state;
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

const StaticReset kReset("Random", [] { Current() = Seeded(0); });

}  // namespace

void Random::InitState(uint64_t seed) { Current() = Seeded(seed); }

uint64_t Random::Next() {
  auto& s = Current().s;
  uint64_t result = Rotl(s[1] * 5, 7) * 9;
  uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

int Random::Range(int min, int maxExclusive) {
  // An empty range takes no draw, so later results do not shift.
  if (maxExclusive <= min) return min;
  // Widened first because the difference can exceed int. For Range(1, 7) the span is 6, and a draw
  // of 2^63 gives r = 3 and the result 4.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // Multiply-shift maps a draw onto the span with a bias below 2^-32 for any int range.
  uint64_t r = static_cast<uint64_t>((static_cast<unsigned __int128>(Next()) * span) >> 64);
  return static_cast<int>(min + static_cast<int64_t>(r));
}

// The shift keeps the top 24 bits, 0 to 16777215, so the largest draw maps to 1.
float Random::Value() { return static_cast<float>((Next() >> 40) * (1.0 / 16777215.0)); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
