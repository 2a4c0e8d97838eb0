/*
 * Plays a table of timed rows against a timer: RunPanelSteps groups neighbouring rows with equal
 * thresholds into steps, finds the rows of the next step and hands them to Fire, which starts the
 * motion or the call. The only progress kept between calls is the caller's `next`. A step waits
 * for the one before it, so a lower threshold further down the table fires late.
 */
#include "game/live/ui/panel_steps.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "game/live/state/data.h"
#include "game/live/ui/ui_control.h"
#include "game/live/ui/ui_motion.h"

namespace panel_steps {

namespace {

using namespace ui_motion;

engine::Graphic* GraphicOf(engine::Component* element) { return dynamic_cast<engine::Graphic*>(element); }

void Fire(const PanelStep& row, UIControl& ui) {
  engine::Component* element = row.element.of ? row.element.of(ui) : nullptr;
  // Read through the live layout at firing time, so places shifted at start-up count; a row
  // without a place gets the zero vector.
  const engine::Vec3 place = row.place ? static_cast<PanelLayout&>(ui).*row.place : engine::Vec3{};
  switch (row.act) {
    case Act::Move:
      Move(element, place, row.seconds, row.ease.value_or(engine::Ease::OutQuad));
      return;
    case Act::Show:
      Place(element, place);
      Fade(GraphicOf(element), row.value.x, row.seconds);
      return;
    case Act::Fade:
      Fade(GraphicOf(element), row.value.x, row.seconds);
      return;
    case Act::Scale: {
      engine::Tween tween = ScaleTo(element, row.value, row.seconds);
      if (row.ease) tween.SetEase(*row.ease);
      return;
    }
    case Act::Turn: {
      engine::Tween tween = TurnTo(element, row.value, row.seconds);
      if (row.ease) tween.SetEase(*row.ease);
      return;
    }
    case Act::MoveRiding:
      if (!element) return;
      // Special levels cannot be replayed: their reset button stays away.
      if (Data::shared.isSpecialLevel) {
        element->GetGameObject()->SetActive(false);
        return;
      }
      element->GetGameObject()->SetActive(true);
      Move(element, place, row.seconds, row.ease.value_or(engine::Ease::OutQuad));
      return;
    case Act::Call:
      if (row.call) row.call(ui);
      return;
  }
}

/// The rows of step `step` (from 1): their first index and one past their last.
std::pair<size_t, size_t> StepRows(std::span<const PanelStep> rows, int step) {
  size_t begin = 0;
  // With thresholds 0, 0, 0.3, step 2 skips two rows and gives {2, 3}; a step past the last gives
  // an empty range.
  for (int s = 1; s < step && begin < rows.size(); ++s) {
    const float at = rows[begin].at;
    while (begin < rows.size() && rows[begin].at == at) ++begin;
  }
  size_t end = begin;
  while (end < rows.size() && rows[end].at == rows[begin].at) ++end;
  return {begin, end};
}

}  // namespace

int StepCount(std::span<const PanelStep> rows) {
  int steps = 0;
  for (size_t i = 0; i < rows.size(); ++i)
    if (i == 0 || rows[i].at != rows[i - 1].at) ++steps;
  return steps;
}

void RunPanelSteps(std::span<const PanelStep> rows, UIControl& ui, float timer, int& next) {
  const int steps = StepCount(rows);
  while (next >= 1 && next <= steps) {
    const auto [begin, end] = StepRows(rows, next);
    if (!(timer > rows[begin].at)) return;
    // Advanced before the rows run, so a value that a called function writes to this counter is
    // not incremented afterwards.
    ++next;
    for (size_t i = begin; i < end; ++i) Fire(rows[i], ui);
  }
}

}  // namespace panel_steps
