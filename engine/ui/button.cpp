#include "engine/ui/button.h"

#include "engine/core/object.h"

namespace engine {

Button::Button() = default;
Button::~Button() = default;

void Button::AddOnClick(std::function<void()> listener) { onClick_.push_back(std::move(listener)); }

void Button::RemoveAllOnClick() { onClick_.clear(); }

void Button::AddOnRefused(std::function<void()> listener) { onRefused_.push_back(std::move(listener)); }

void Button::Run(Button* button, const std::vector<std::function<void()>>& listeners) {
  // A listener may add listeners or destroy this button: run a copy, and stop once it is gone.
  Ref<Button> self(button);
  const auto copy = listeners;
  for (const auto& listener : copy) {
    if (!self) break;
    if (listener) listener();
  }
}

bool Button::Press() {
  if (!IsInteractable()) return false;
  Run(this, onClick_);
  return true;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!Press() && IsActiveAndEnabled()) Run(this, onRefused_);
}

}  // namespace engine
