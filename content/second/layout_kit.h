#pragma once
// The pieces the second generation's view layouts share: the view's root, dialogs on a dim
// backdrop, labels, pictures from the generated art, filled bars and stars, buttons bound to a
// view's handler, and the gold and star counters. Sizes and positions are design units.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/interface/interface_elements.h"
#include "content/interface/interface_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class Text;
class RectTransform;
}  // namespace engine

namespace content::views2 {

using engine::Color;
using engine::Vec2;
namespace anchor = ui::anchor;

/// Paths of the generated pictures the views show.
namespace art2 {
inline constexpr std::string_view kCoin = "Sprites/UI2/Coin";
inline constexpr std::string_view kShare = "Sprites/UI2/Share";
inline constexpr std::string_view kMarker = "Sprites/UI2/Marker";
inline constexpr std::string_view kStar = "Sprites/UI/Star";
inline constexpr std::string_view kLike = "Sprites/UI/Like";
inline constexpr std::string_view kLock = "Sprites/UI/Lock";
inline constexpr std::string_view kBox = "Sprites/UI/Treasure";
inline constexpr std::string_view kVideo = "Sprites/UI/Video";
/// "Sprites/UI2/Skin" + skin (1 to 3).
std::string Skin(int skin);
}  // namespace art2

/// A view's root: fills `parent`, named `name`.
engine::GameObject* ViewRoot(std::string name, engine::Transform* parent);
/// A full-size dim layer taking every touch, and a cream card of `size` centred at `position`.
engine::RectTransform* Dialog(engine::Transform* root, Vec2 position, Vec2 size, std::string_view title);

/// A label in a box of `size` at `position` from `anchorPoint`.
engine::Text* Label(std::string name, engine::Transform* parent, Vec2 anchorPoint, Vec2 position, Vec2 size,
                    std::string text, int fontSize, Color colour);
/// A generated picture (a disc of `fallback` when missing); a decoration unless made a button.
engine::Image* Picture(std::string name, engine::Transform* parent, Vec2 anchorPoint, Vec2 position, Vec2 size,
                       std::string_view path, Color tint = Color::White(), Color fallback = Color::White());
/// A picture filled horizontally (a bar, `fill` of it shown) over a dim copy of itself.
engine::Image* FilledPicture(std::string name, engine::Transform* parent, Vec2 anchorPoint, Vec2 position,
                             Vec2 size, std::string_view path, float fill);
/// A progress bar: a white badge track with a rose fill inside it.
engine::Image* Bar(std::string name, engine::Transform* parent, Vec2 anchorPoint, Vec2 position, Vec2 size);

/// A view's rows along the screen's top and bottom edges, each a frame of the design's size
/// (1080 x 1920) centred on the view, whose children are placed from its edges as from the
/// view's. On the design's screen they lie on the view's edges; on a taller (or wider) one the
/// screen fit (TopViewAdjustPos, BottomAdjustPos, on the view) moves them out to the screen's
/// edges, less the insets that keep them clear of a tall screen's corners and camera cut-out.
struct EdgeRows {
  engine::RectTransform* top;
  engine::RectTransform* bottomLeft;  // also moves out to the left on a wide screen
  engine::RectTransform* bottom;
  engine::RectTransform* bottomRight;  // also moves out to the right on a wide screen
};
/// Makes the rows under `view`, named `prefix` + "TopRow" and so on; drawn over what `view`
/// holds so far.
EdgeRows FitToEdges(engine::Transform* view, std::string_view prefix = {});

/// `button` runs `handler` on a click.
void OnClick(engine::Image* button, std::function<void()> handler);
/// A handler that calls `op` on `view` while the view is there.
template <class V>
std::function<void()> Call(V* view, void (V::*op)()) {
  return [ref = engine::Ref<V>(view), op] {
    if (V* v = ref.Get()) (v->*op)();
  };
}
template <class V, class A>
std::function<void()> Call(V* view, void (V::*op)(A), A arg) {
  return [ref = engine::Ref<V>(view), op, arg] {
    if (V* v = ref.Get()) (v->*op)(arg);
  };
}

/// `button` asks for an advertisement and nothing else: it is switched off while none is ready
/// (TempAdBtnAdjust), and a press then says so on the notice line. Returns `button`.
engine::Image* AdButton(engine::Image* button);

/// A pill button with a caption (and an icon at its left when given).
engine::Image* Pill(std::string name, engine::Transform* parent, Vec2 anchorPoint, Vec2 position, Vec2 size,
                    std::string_view label, Color face, Color deep, std::string icon = {});
/// A counter badge: `icon` at its left and a number label; returns the label.
engine::Text* Counter(std::string name, engine::Transform* parent, Vec2 anchorPoint, Vec2 position,
                      std::string_view icon);

/// The object of a component.
inline engine::GameObject* Obj(const engine::Component* c) { return c ? c->GetGameObject() : nullptr; }

}  // namespace content::views2
