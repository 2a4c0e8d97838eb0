#pragma once
// A row of choices (the hand skins, either front end's book tabs) shows which one is current by
// marks of its own. Pressing the current one would change nothing, so it takes no press, and it keeps the look
// it has: a button switched off would otherwise grey itself as a control that cannot be used.
namespace engine {
class Component;
}  // namespace engine

namespace current_choice {

/// Makes the button on `element`'s object the current choice or one to choose; none: nothing.
void Mark(const engine::Component* element, bool current);

}  // namespace current_choice
