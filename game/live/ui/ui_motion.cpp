/*
 * Applies the interface's small changes to an element's transform or colour, at once or as a
 * tween. The component overloads of Place and Move go through RectOf and pass its null on, so a
 * missing element ends in the rect overload's own check.
 */
#include "game/live/ui/ui_motion.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace ui_motion {

using engine::Vec3;

engine::RectTransform* RectOf(const engine::Component* element) {
  return element ? engine::RectTransform::Of(element->GetGameObject()->GetTransform()) : nullptr;
}

// Drops the z of the place, while Move tweens all three components.
void Place(engine::RectTransform* rect, Vec3 at) {
  if (rect) rect->SetAnchoredPosition({at.x, at.y});
}

void Place(const engine::Component* element, Vec3 at) { Place(RectOf(element), at); }

engine::Tween Move(engine::RectTransform* rect, Vec3 to, float seconds, engine::Ease ease) {
  if (!rect) return {};
  return engine::Tween::AnchorPos3D(rect, to, seconds).SetEase(ease);
}

engine::Tween Move(const engine::Component* element, Vec3 to, float seconds, engine::Ease ease) {
  return Move(RectOf(element), to, seconds, ease);
}

engine::Tween ScaleTo(const engine::Component* element, Vec3 to, float seconds) {
  if (!element) return {};
  return engine::Tween::Scale(element->GetGameObject()->GetTransform(), to, seconds);
}

// Shortest matters when angles wrap: from 350 to 10 degrees it turns 20 forward, not 340 back.
engine::Tween TurnTo(const engine::Component* element, Vec3 degrees, float seconds) {
  if (!element) return {};
  return engine::Tween::Rotate(element->GetGameObject()->GetTransform(), degrees, seconds,
                               engine::RotateMode::Shortest);
}

void SetScale(const engine::Component* element, Vec3 scale) {
  if (element) element->GetGameObject()->GetTransform()->SetLocalScale(scale);
}

// With 0 for none, a fade-out loop ends at once, but a loop waiting for 1 must check the element
// itself or never end.
float Alpha(const engine::Graphic* g) { return g ? g->GetColor().a : 0.0f; }

void SetAlpha(engine::Graphic* g, float alpha) {
  if (!g) return;
  engine::Color c = g->GetColor();
  // Clamping lets fades finish exactly: steps of 0.4 from 0 give 0.4, 0.8, then 1, so tests for
  // below 1 turn false.
  c.a = std::clamp(alpha, 0.0f, 1.0f);
  g->SetColor(c);
}

void AddAlpha(engine::Graphic* g, float delta) { SetAlpha(g, Alpha(g) + delta); }

void SetWhite(engine::Graphic* g, float alpha) {
  if (g) g->SetColor({1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)});
}

engine::Tween Fade(engine::Graphic* g, float alpha, float seconds) {
  return g ? engine::Tween::Fade(g, alpha, seconds) : engine::Tween{};
}

void Enable(engine::Behaviour* b, bool enabled) {
  if (b) b->SetEnabled(enabled);
}

}  // namespace ui_motion
