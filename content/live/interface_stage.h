#pragma once
// The interface's screens at rest: the moving elements with their shown ("In") and parked ("Out")
// places, and a staging of each screen as the screen state machine leaves it once its entry has
// played. The layout and screenshot tests look at the screens through it; the live scene itself
// is staged by the screen state machine.
#include <optional>
#include <vector>

#include "content/live/interface_live.h"
#include "engine/math/math.h"
#include "game/tables/panel_layout.h"

namespace content {

/// A moving element (its places and tall rule in game/tables/panel_layout.h) and what must be seen
/// when it is shown: `probe`'s subtree, or the element's own (with `ownOnly`, for a background
/// whose decorations reach past the screen) or whole subtree.
struct Motion {
  const char* name;
  engine::Vec2 in;
  std::optional<engine::Vec2> out;
  TallRule rule;
  const char* probe = "";
  bool ownOnly = false;
};
/// Every moving element that shows on a screen of its own (the theme-unlock buttons show only
/// inside the open book).
const std::vector<Motion>& Motions();
/// `m.in` adjusted by its tall rule for `offset`.
engine::Vec2 ShownPlace(const Motion& m, float offset);

enum class InterfaceStage { Menu, Play, Failure, Finish };

/// Puts every element where the screen state machine leaves it on `stage`, with the tall-screen
/// offset `tallOffset` applied, and lays the canvas out.
void StageInterface(LiveInterface& ui, InterfaceStage stage, float tallOffset);

}  // namespace content
