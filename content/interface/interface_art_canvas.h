#pragma once
// The drawing canvas (content/draw) with what only the running game has: the engine's fonts for
// word art, its sprites to copy from, and a texture to hand the picture to the interface.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "content/draw/art_canvas.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace content::art {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace sdf = content::draw::sdf;

/// How a word is drawn: a vertical gradient fill, a thick outline and a hard drop shadow, the way
/// casual games letter their banners.
struct WordLook {
  int fontSize = 96;  // pixels; shrunk when the word would not fit its box
  Color top = Color::White();
  Color bottom = Color::White();
  float outline = 0;  // pixels around the letters
  Color outlineColor = Color::Clear();
  Vec2 shadow{0, 0};  // offset of the shadow, pixels (y up)
  Color shadowColor = Color::Clear();
};

class ArtCanvas : public draw::ArtCanvas {
 public:
  using draw::ArtCanvas::ArtCanvas;
  /// Takes over a picture drawn without the game (a generated plate drawn here when it is missing).
  explicit ArtCanvas(draw::ArtCanvas picture) : draw::ArtCanvas(std::move(picture)) {}

  /// Draws `sprite` stretched over `dest` (pixels), multiplied by `tint`.
  void DrawSprite(const engine::Sprite& sprite, Rect dest, Color tint = Color::White());
  /// Letters `text` centred in `box` by its ink. False (nothing drawn) without a font.
  bool DrawWord(std::string_view text, const WordLook& look, Rect box);

  /// The picture as a sprite over a new texture, bilinear, clamped at the edges.
  std::shared_ptr<engine::Sprite> ToSprite() const;
};

}  // namespace content::art
