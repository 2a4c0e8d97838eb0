#pragma once
// Motifs: small pictures (a heart, a pumpkin, a cat's face) built from coloured distance-field
// parts, so that one description draws them on a nail, on a sticker with its border, and on the
// interface art. Sizes are in the drawing's units: `size` is about the motif's width and height.
#include <vector>

#include "content/generator/canvas.h"

namespace contentgen {

enum class MotifKind {
  Heart,
  Star,
  Sparkle,
  Flower,
  Daisy,
  Moon,
  Cherry,
  Strawberry,
  Bow,
  Gem,
  Rainbow,
  Leaf,
  Butterfly,
  Cloud,
  Sun,
  Crown,
  Pumpkin,
  Bat,
  Spider,
  Ghost,
  CandyCorn,
  Snowflake,
  Tree,
  CandyCane,
  Gift,
  Ornament,
  Paw,
  CatFace,
  Fish,
  Yarn,
  Bunny,
  Carrot,
  Egg,
};

/// The two colours a motif takes from its level: its main colour and a second one for details.
struct MotifColors {
  Color main;
  Color second;
};

struct Part {
  Sdf shape;
  Color color;
  /// Drawn with a colour that varies over the part (stripes on a candy cane); null: `color`.
  std::function<Color(Vec2)> paint;
  /// A box that holds the part, found once the motif is built.
  Bounds bounds;
};

class Motif {
 public:
  /// The motif `kind` centred on `c`, about `size` across.
  Motif(MotifKind kind, Vec2 c, float size, MotifColors colors);

  /// Draws every part in order onto `canvas`.
  void Draw(Canvas& canvas) const;
  /// Distance to the whole motif's outline (the union of its parts), exact where it is below
  /// `reach` and at least `reach` elsewhere.
  float Silhouette(Vec2 p, float reach = 1e9f) const;
  /// A box that holds the motif.
  Bounds Extent() const { return Bounds::Around(centre_, size_ * 0.62f); }

 private:
  void Add(Sdf shape, Color color) { parts_.push_back({std::move(shape), color, nullptr, {}}); }
  void AddPainted(Sdf shape, std::function<Color(Vec2)> paint) {
    parts_.push_back({std::move(shape), Color::White(), std::move(paint), {}});
  }
  void Build(MotifKind kind, Vec2 c, float s, MotifColors k);
  void FindBounds();
  void BuildThemed(MotifKind kind, Vec2 c, float s, MotifColors k);
  void BuildAnimal(MotifKind kind, Vec2 c, float s, MotifColors k);

  Vec2 centre_;
  float size_;
  std::vector<Part> parts_;
};

}  // namespace contentgen
