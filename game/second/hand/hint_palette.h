#pragma once
// The nail hint's colours by pair. While a layer is painted, an unpainted pixel's shown colour
// depends only on its committed colour, its hint colour and the pulse phase, and a layer's design
// has few distinct pairs. Each frame of the pulse works out each pair once, with the very float
// operations of the whole-canvas compose, and the pixels copy their pair's result: the same
// colours and bytes at the cost of a copy.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"

class HintPalette {
 public:
  /// No pair: the pixel shows its committed colour whatever the pulse.
  static constexpr uint16_t kNone = 0xFFFF;
  /// More pairs than the palette holds: the pixel is worked out on its own.
  static constexpr uint16_t kOwn = 0xFFFE;

  /// Gives every pixel of `committed` whose `hint` has any alpha its pair (pairs beyond the
  /// palette's room are kOwn); the others kNone.
  void Build(std::span<const engine::Color> committed, std::span<const engine::Color> hint);
  /// Every pixel to kNone (a fresh canvas, whose hint is empty).
  void Clear(size_t pixels);
  /// The pixel is painted: it leaves its pair for good.
  void Drop(size_t i) { pair_[i] = kNone; }
  /// The pixel's pair, kNone or kOwn.
  uint16_t PairOf(size_t i) const { return pair_[i]; }
  /// Every pixel's pair, as PairOf.
  std::span<const uint16_t> Pairs() const { return pair_; }
  /// Works out every pair's shown colour and RGBA8 bytes at pulse phase `tag`, or without the
  /// hint when `show` is false.
  void Shade(float tag, bool show);
  /// By pair, as the last Shade worked them out.
  std::span<const engine::Color> ShownColors() const { return shown_; }
  std::span<const uint32_t> ShownBytes() const { return bytes_; }
  size_t PairCount() const { return committed_.size(); }

 private:
  std::vector<uint16_t> pair_;
  std::vector<engine::Color> committed_, hint_, shown_;
  std::vector<uint32_t> bytes_;
};

/// The texture's own conversion of a colour to RGBA8 bytes (in memory order), so that it
/// vectorises: lround of the clamped channel times 255.
uint32_t HintPaletteBytes(engine::Color c);
/// The shown colour of an unpainted pixel: its committed colour towards its hint by the hint's
/// alpha times the pulse phase.
inline engine::Color HintShown(engine::Color committed, engine::Color hint, float tag) {
  return engine::Color::Lerp(committed, hint, hint.a * tag);
}
