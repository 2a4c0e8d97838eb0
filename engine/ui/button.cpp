#include "engine/ui/button.h"

#include "engine/core/object.h"

namespace engine {

Button::Button() = default;
Button::~Button() = default;

void Button::AddOnClick(std::function<void()> listener) { onClick_.push_back(std::move(listener)); }

void Button::RemoveAllOnClick() { onClick_.clear(); }

bool Button::Press() {
  if (!IsInteractable()) return false;
  // A listener may add listeners or destroy this button: run a copy, and stop once it is gone.
  Ref<Button> self(this);
  const auto listeners = onClick_;
  for (const auto& listener : listeners) {
    if (!self) break;
    if (listener) listener();
  }
  return true;
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }

}  // namespace engine
