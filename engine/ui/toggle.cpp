/*
 * Flips a value on a click or a Press, brings the check mark in line with it and then calls the
 * listeners.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine {

Toggle::Toggle() = default;
Toggle::~Toggle() = default;

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowCheckmark();
  if (!notify) return;
  // A listener may destroy the toggle, which the Ref reveals before the next call. Looping over a
  // copy lets a listener add or remove listeners; such changes count from the next notification.
  Ref<Toggle> self(this);
  const auto listeners = onValueChanged_;
  for (const auto& listener : listeners) {
    if (!self) break;
    if (listener) listener(on);
  }
}

void Toggle::AddOnValueChanged(std::function<void(bool)> listener) {
  onValueChanged_.push_back(std::move(listener));
}

void Toggle::RemoveAllOnValueChanged() { onValueChanged_.clear(); }

void Toggle::SetCheckmark(Graphic* graphic) {
  checkmark_ = graphic;
  ShowCheckmark();
}

void Toggle::ShowCheckmark() {
  if (Graphic* g = checkmark_.Get()) g->SetEnabled(isOn_);
}

bool Toggle::Press() {
  if (!IsInteractable()) return false;
  SetIsOn(!isOn_);
  return true;
}

void Toggle::OnPointerClick(const PointerEvent&) { Press(); }

}  // namespace engine
