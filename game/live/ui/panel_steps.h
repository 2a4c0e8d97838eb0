#pragma once
// The screens' timed entries and exits as data: each row says which element does what (moves to a
// place, shows, fades, scales, turns), over how long, with which ease, after how long since the
// entry or exit began. Rows with the same threshold make one step; RunPanelSteps fires the steps in
// order as the timer passes their thresholds, several in one long frame if need be, each once.
#include <optional>
#include <span>

#include "engine/math/math.h"
#include "engine/tween/ease.h"
#include "game/tables/panel_layout.h"

class UIControl;

namespace engine {
class Component;
}  // namespace engine

namespace panel_steps {

enum class Act {
  Move,        // to `place`, over `seconds`, with `ease`
  Show,        // put at `place` now, then fade to alpha `value.x` over `seconds`
  Fade,        // to alpha `value.x` over `seconds`
  Scale,       // to `value` over `seconds`, with `ease` or the tween's own
  Turn,        // to the angles `value` over `seconds`
  MoveRiding,  // the reset button: as Move, but hidden instead on a level that cannot be replayed
  Call,        // runs `call`
};

/// Which of the interface's elements a row acts on.
struct Element {
  using Of = engine::Component* (*)(const UIControl&);
  Of of = nullptr;
};

struct PanelStep {
  /// Seconds since the entry or exit began after which the row fires.
  float at = 0;
  Act act = Act::Call;
  Element element{};
  /// The place moved to (Move, Show, MoveRiding), read when the row fires.
  engine::Vec3 PanelLayout::*place = nullptr;
  /// The scale, angles or alpha (Scale, Turn, Show, Fade).
  engine::Vec3 value{};
  float seconds = 0;
  std::optional<engine::Ease> ease{};
  void (*call)(UIControl&) = nullptr;
};

/// The number of steps (runs of rows with one threshold) in `rows`.
int StepCount(std::span<const PanelStep> rows);

/// Fires, in order, every step whose threshold `timer` has passed and whose predecessor has fired;
/// `next` is the number of the next step to fire (from 1) and moves past the steps fired.
void RunPanelSteps(std::span<const PanelStep> rows, UIControl& ui, float timer, int& next);

}  // namespace panel_steps
