/*
 * Keeps a control's pressed and interactable state and shows it as a tint on its target graphic.
 * Enabling the control enters it in its RectTransform's selectable slot, and disabling it gives
 * the slot back. Pointer calls change only the pressed flag; the colour follows when
 * ApplyStateTint next runs.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Selectable::~Selectable() = default;

void Selectable::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  if (!interactable) pressed_ = false;
}

// Climbs from this element through its parents. A group that ignores its parents is itself still
// asked before the climb stops there, so only the groups above it lose their say.
bool Selectable::IsInteractable() const {
  if (!interactable_ || !IsActiveAndEnabled()) return false;
  for (auto* t = RectTransform::Of(GetTransform()); t; t = RectTransform::Of(t->Parent())) {
    if (const CanvasGroup* group = t->group_) {
      if (!group->Interactable()) return false;
      if (group->IgnoreParentGroups()) break;
    }
  }
  return true;
}

Graphic* Selectable::TargetGraphic() const {
  // A target that was set wins even when it is null, so SetTargetGraphic(nullptr) means no tint
  // rather than a return to the object's own graphic.
  if (targetSet_) return target_.Get();
  if (registeredOn_ && registeredOn_->graphic_) return registeredOn_->graphic_;
  return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // This control stops tinting the old graphic here, so the graphic must go back to white first or
  // it would keep its last state colour.
  if (Graphic* old = TargetGraphic(); old && old != graphic) old->SetStateTint(Color::White());
  target_ = graphic;
  targetSet_ = true;
}

void Selectable::SetTransition(SelectableTransition transition) {
  transition_ = transition;
  if (transition == SelectableTransition::None) {
    if (Graphic* g = TargetGraphic()) g->SetStateTint(Color::White());
  }
}

void Selectable::SetColors(const SelectableColors& colors) { colors_ = colors; }

void Selectable::ApplyStateTint(bool interactableInContext) {
  if (transition_ != SelectableTransition::ColorTint) return;
  Graphic* g = TargetGraphic();
  if (!g) return;
  g->SetStateTint(!interactableInContext ? colors_.disabled : pressed_ ? colors_.pressed : colors_.normal);
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void Selectable::OnEnable() {
  // The first control to take the slot keeps it. A second one on the same element leaves
  // registeredOn_ null, so disabling it does not clear the first one's entry.
  if (auto* rect = RectTransform::Of(GetTransform()); rect && !rect->selectable_) {
    rect->selectable_ = this;
    registeredOn_ = rect;
  }
}

void Selectable::OnDisable() {
  pressed_ = false;
  if (registeredOn_ && registeredOn_->selectable_ == this) registeredOn_->selectable_ = nullptr;
  registeredOn_ = nullptr;
  if (Graphic* g = TargetGraphic(); g && transition_ == SelectableTransition::ColorTint)
    g->SetStateTint(Color::White());
}

}  // namespace engine
