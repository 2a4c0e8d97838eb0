#include "game/second/hand/hint_palette.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_map>

namespace {

using engine::Color;

struct PairKey {
  uint32_t bits[8];
  bool operator==(const PairKey& o) const { return std::memcmp(bits, o.bits, sizeof bits) == 0; }
};

// Bit patterns, so that pairs are told apart exactly as the float operations see them.
PairKey KeyOf(Color c, Color h) {
  PairKey k;
  const float f[8] = {c.r, c.g, c.b, c.a, h.r, h.g, h.b, h.a};
  for (int i = 0; i < 8; ++i) k.bits[i] = std::bit_cast<uint32_t>(f[i]);
  return k;
}

struct PairHash {
  size_t operator()(const PairKey& k) const {
    uint64_t h = 1469598103934665603ull;
    for (uint32_t b : k.bits) h = (h ^ b) * 1099511628211ull;
    return static_cast<size_t>(h);
  }
};

inline uint8_t ToByte(float v) {
  const float x = std::min(std::max(v, 0.0f), 1.0f) * 255.0f;
  // For x >= 0, floor(x + 0.5) taken in double is exact and rounds halves up, as lround does.
  return static_cast<uint8_t>(static_cast<int>(static_cast<double>(x) + 0.5));
}

}  // namespace

uint32_t HintPaletteBytes(Color c) {
  const uint8_t b[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  uint32_t v;
  std::memcpy(&v, b, 4);
  return v;
}

void HintPalette::Clear(size_t pixels) {
  pair_.assign(pixels, kNone);
  committed_.clear();
  hint_.clear();
}

void HintPalette::Build(std::span<const Color> committed, std::span<const Color> hint) {
  const size_t n = std::min(committed.size(), hint.size());
  Clear(n);
  std::unordered_map<PairKey, uint16_t, PairHash> seen;
  PairKey last{};
  uint16_t lastPair = kNone;
  for (size_t i = 0; i < n; ++i) {
    const Color h = hint[i];
    if (h.a == 0) continue;  // Lerp by 0 is the committed colour itself
    const PairKey key = KeyOf(committed[i], h);
    // Designs run in stretches of one colour: most pixels are their left neighbour's pair.
    if (lastPair != kNone && key == last) {
      pair_[i] = lastPair;
      continue;
    }
    uint16_t pair = kOwn;
    if (auto it = seen.find(key); it != seen.end()) {
      pair = it->second;
    } else if (committed_.size() < kOwn) {
      pair = static_cast<uint16_t>(committed_.size());
      seen.emplace(key, pair);
      committed_.push_back(committed[i]);
      hint_.push_back(h);
    }
    pair_[i] = pair;
    last = key;
    lastPair = pair == kOwn ? kNone : pair;
  }
  shown_.resize(committed_.size());
  bytes_.resize(committed_.size());
}

void HintPalette::Shade(float tag, bool show) {
  for (size_t k = 0; k < committed_.size(); ++k) {
    shown_[k] = show ? HintShown(committed_[k], hint_[k], tag) : committed_[k];
    bytes_[k] = HintPaletteBytes(shown_[k]);
  }
}
