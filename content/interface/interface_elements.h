#pragma once
// Shorthands for laying out interface elements in code, the way a scene editor's inspector would:
// an element is a named rect transform with anchors, a pivot, a position and a size; pictures,
// labels and controls are then added to it. All sizes and positions are canvas units (a 1080 x
// 1920 design). Every object made here lives as long as the scene; the pointers returned are owned
// by it.
#include <memory>
#include <string>

#include "engine/math/math.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_fwd.h"

namespace engine {
class Sprite;
class Texture2D;
class Transform;
}  // namespace engine

namespace content::ui {

using engine::Color;
using engine::Vec2;

/// Anchor points as fractions of the parent's rectangle.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

/// An element anchored at one point of `parent`, its pivot at `position` from that point.
engine::RectTransform* Element(std::string name, engine::Transform* parent, Vec2 anchorPoint, Vec2 position,
                               Vec2 size, Vec2 pivot = {0.5f, 0.5f});
/// An element filling `parent`, inset by `insetMin` (left, bottom) and `insetMax` (right, top).
engine::RectTransform* Stretch(std::string name, engine::Transform* parent, Vec2 insetMin = {0, 0},
                               Vec2 insetMax = {0, 0});

/// A full-width band of `height` along the top (or bottom) edge of `parent`.
engine::RectTransform* Band(std::string name, engine::Transform* parent, bool top, float height);

/// A picture on `rect` (null sprite: a plain rectangle of `colour`). Decorations pass
/// `raycast` false so that they never swallow a touch meant for what lies below.
engine::Image* AddImage(engine::RectTransform* rect, std::shared_ptr<engine::Sprite> sprite,
                        Color colour = Color::White(), bool raycast = true);
/// A sliced picture on `rect`: the sprite's borders keep their size (one sprite pixel per canvas
/// unit) and the rest stretches, so that one small plate serves elements of any size.
engine::Image* AddSlicedImage(engine::RectTransform* rect, std::shared_ptr<engine::Sprite> sprite,
                              Color colour = Color::White(), bool raycast = true);
engine::RawImage* AddRawImage(engine::RectTransform* rect, Color colour = Color::White(),
                              bool raycast = false);

struct TextStyle {
  int size = 40;
  Color colour = Color::White();
  engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
  bool bold = true;
  bool wrap = false;
};
/// A label on `rect` itself; never a touch target.
engine::Text* AddText(engine::RectTransform* rect, std::string text, const TextStyle& style);
/// A label filling `parent` (inset as Stretch) on a new child named `name`.
engine::Text* AddLabel(std::string name, engine::Transform* parent, std::string text, const TextStyle& style,
                       Vec2 insetMin = {0, 0}, Vec2 insetMax = {0, 0});

/// A push button on `image`'s object, tinting it when pressed.
engine::Button* AddButton(engine::Image* image);

}  // namespace content::ui
