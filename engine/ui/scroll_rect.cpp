#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Below this speed (interface units per second) a glide has ended.
constexpr float kRestSpeed = 1;
// How quickly the drag's measured speed follows the pointer: a short average over the last few
// frames, so the release throws at the speed the finger had, not that of its last frame alone.
constexpr float kVelocityFollow = 10;

// How far `lo`..`hi` (content) must move to sit inside `viewLo`..`viewHi`, keeping the `high` end
// (the top) in place when the content is the shorter.
float OffsetInto(float lo, float hi, float viewLo, float viewHi, bool keepHigh) {
  if (hi - lo <= viewHi - viewLo) return keepHigh ? viewHi - hi : viewLo - lo;
  if (hi < viewHi) return viewHi - hi;
  if (lo > viewLo) return viewLo - lo;
  return 0;
}

}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return RectTransform::Of(GetTransform());
}

float ScrollRect::UnitsPerPixel() const {
  RectTransform* view = View();
  if (!view) return 0;
  const float pixels = view->ScreenRect().height;
  return pixels > 0 ? view->GetRect().height / pixels : 0;
}

void ScrollRect::MoveBy(Vec2 delta) {
  RectTransform* c = content.Get();
  if (!c) return;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  if (delta != Vec2(0, 0)) c->SetAnchoredPosition(c->AnchoredPosition() + delta);
}

glm::bvec2 ScrollRect::Clamp() {
  RectTransform* c = content.Get();
  RectTransform* view = View();
  const float units = UnitsPerPixel();
  if (!c || !view || units <= 0) return {false, false};
  const Rect inner = c->ScreenRect(), outer = view->ScreenRect();
  Vec2 offset{OffsetInto(inner.x, inner.XMax(), outer.x, outer.XMax(), false),
              OffsetInto(inner.y, inner.YMax(), outer.y, outer.YMax(), true)};
  offset *= units;
  // Sub-pixel remainders of the layout are not a reason to stop a glide.
  const glm::bvec2 moved{horizontal && std::abs(offset.x) > 0.01f, vertical && std::abs(offset.y) > 0.01f};
  MoveBy(offset);
  return moved;
}

void ScrollRect::StopAndClamp() {
  velocity_ = {0, 0};
  Clamp();
  if (RectTransform* c = content.Get()) lastPosition_ = c->AnchoredPosition();
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  velocity_ = {0, 0};
  if (RectTransform* c = content.Get()) lastPosition_ = c->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  MoveBy(event.delta * UnitsPerPixel());
  Clamp();
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  RectTransform* view = View();
  if (!c || !view) return;
  // Unscaled: the view scrolls the same while the game is paused (an advertisement's time scale 0).
  const float dt = Time::UnscaledDeltaTime();
  const Vec2 wheel = Input::MouseScrollDelta();
  if (wheel != Vec2(0, 0) && !dragging_ && view->ContainsScreenPoint(Input::MousePosition())) {
    // Turned away from the player the page goes up: the content moves down (and left for x).
    velocity_ = {0, 0};
    MoveBy(Vec2(-wheel.x, -wheel.y) * scrollSensitivity);
  } else if (!dragging_ && inertia && velocity_ != Vec2(0, 0) && dt > 0) {
    velocity_ *= std::pow(decelerationRate, dt);
    if (glm::length(velocity_) < kRestSpeed) velocity_ = {0, 0};
    MoveBy(velocity_ * dt);
  } else if (!dragging_ && !inertia) {
    velocity_ = {0, 0};
  }
  // Every frame, also when nothing moved here: the content's size may have changed under it.
  const glm::bvec2 held = Clamp();
  if (held.x) velocity_.x = 0;
  if (held.y) velocity_.y = 0;
  const Vec2 position = c->AnchoredPosition();
  if (dragging_ && dt > 0) {
    const Vec2 measured = (position - lastPosition_) / dt;
    velocity_ = glm::mix(velocity_, measured, std::min(1.0f, dt * kVelocityFollow));
  }
  lastPosition_ = position;
}

}  // namespace engine
