#pragma once
// The interface's screens at rest: the shown ("In") and parked ("Out") places of the moving
// elements, the tall-screen rule, and a staging of each screen as the screen state machine leaves
// it once its entry has played. The layout tests look at the screens through it, and the live scene
// opens on the menu with it until the screen state machine runs the interface.
#include <optional>
#include <vector>

#include "content/scenes/interface_live.h"
#include "engine/math/math.h"

namespace content {

/// How the tall-screen offset (90 on screens of 1:2 or taller) changes a shown place.
enum class TallRule { None, Up, Down, DownStart };

/// A moving element's shown and parked anchored positions. What must be seen when it is shown:
/// `probe`'s subtree, or the element's own (with `ownOnly`, for a background whose decorations
/// reach past the screen) or whole subtree.
struct Motion {
  const char* name;
  engine::Vec2 in;
  std::optional<engine::Vec2> out;
  TallRule rule;
  const char* probe = "";
  bool ownOnly = false;
};
const std::vector<Motion>& Motions();
/// The tall-screen offset of a screen: 90 when width / height <= 0.5, else 0.
float TallOffset(int width, int height);
/// `m.in` adjusted by the rule for `offset`.
engine::Vec2 ShownPlace(const Motion& m, float offset);

enum class InterfaceStage { Menu, Play, Failure, Finish };

/// Puts every element where the screen state machine leaves it on `stage`, with the tall-screen
/// offset `tallOffset` applied, and lays the canvas out.
void StageInterface(LiveInterface& ui, InterfaceStage stage, float tallOffset);

}  // namespace content
