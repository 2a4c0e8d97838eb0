#include "game/shared/current_choice.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace current_choice {

void Mark(const engine::Component* element, bool current) {
  engine::Button* button = element ? element->GetGameObject()->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  button->SetInteractable(!current);
  // No state tint while current, so it does not turn grey; the pressed tint again once it is not.
  const auto transition = current ? engine::SelectableTransition::None : engine::SelectableTransition::ColorTint;
  if (button->Transition() != transition) button->SetTransition(transition);
}

}  // namespace current_choice
