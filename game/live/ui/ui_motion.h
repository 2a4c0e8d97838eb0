#pragma once
// The interface's small moves, each taking the element it moves (or null, which does nothing, so
// that a screen missing one element still runs its others): anchored places at once or tweened,
// alphas kept within 0 and 1, scales and turns.
#include "engine/math/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_fwd.h"

namespace engine {
class Component;
class Behaviour;
}  // namespace engine

namespace ui_motion {

/// The element's rect transform; null for none.
engine::RectTransform* RectOf(const engine::Component* element);
/// Puts the element at the anchored place `at` (its first two components) now.
void Place(engine::RectTransform* rect, engine::Vec3 at);
void Place(const engine::Component* element, engine::Vec3 at);
/// Moves the element's anchored place to `to` over `seconds`.
engine::Tween Move(engine::RectTransform* rect, engine::Vec3 to, float seconds, engine::Ease ease);
engine::Tween Move(const engine::Component* element, engine::Vec3 to, float seconds, engine::Ease ease);
engine::Tween ScaleTo(const engine::Component* element, engine::Vec3 to, float seconds);
/// Turns the element (world angles, the short way round) to `degrees` over `seconds`.
engine::Tween TurnTo(const engine::Component* element, engine::Vec3 degrees, float seconds);
void SetScale(const engine::Component* element, engine::Vec3 scale);

/// The graphic's alpha; 0 for none.
float Alpha(const engine::Graphic* g);
/// Sets the alpha (clamped to 0..1), keeping the other channels.
void SetAlpha(engine::Graphic* g, float alpha);
/// Adds `delta` to the alpha, clamped to 0..1: the per-frame fades.
void AddAlpha(engine::Graphic* g, float delta);
/// White with alpha `alpha`.
void SetWhite(engine::Graphic* g, float alpha);
engine::Tween Fade(engine::Graphic* g, float alpha, float seconds);
/// Enables or disables a component (a picture shown or hidden without its object).
void Enable(engine::Behaviour* b, bool enabled);

}  // namespace ui_motion
