#pragma once
// Draws the parts of one finger's finished look in nail space: the opaque base, the pattern over
// it, and on top either the look's motif (accent fingers) or a small detail (the others). The
// layers the player paints are these parts, alone or flattened together.
#include <cstdint>

#include "content/generator/looks.h"
#include "content/generator/nail_space.h"

namespace contentgen {

class NailPainter {
 public:
  /// `level` and `finger` (1 to 5) vary the scatter and placement between nails of one look.
  NailPainter(const Look& look, int level, int finger);

  /// Fully opaque.
  Canvas Base() const;
  /// Mostly transparent.
  Canvas Pattern() const;
  /// The motif of an accent finger, or the detail of a plain one; mostly transparent.
  Canvas Top() const;
  /// The look's decal: its sticker, centred, on a transparent nail square.
  Canvas Decal() const;

 private:
  void PaintPattern(Canvas& c) const;
  void PaintScatter(Canvas& c, MotifKind kind, float size, float cell, Color main, Color second) const;
  void PaintGlitter(Canvas& c, bool fade) const;
  uint64_t Seed(uint64_t purpose) const;

  const Look& look_;
  int level_;
  int finger_;
};

}  // namespace contentgen
