#pragma once
// Small helpers every view uses on the references its template set: a missing reference (a
// template that lacks a part) is skipped, so the rest of the view still works.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/resources/object_template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shared/rewarded_offers.h"

namespace views {

/// Shows or hides `object` when it is there.
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
/// Whether `object` is there and shown by itself.
inline bool IsShown(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* o = object.Get();
  return o && o->ActiveSelf();
}
/// Writes `text` into `label` when it is there.
inline void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}
inline void SetFill(const engine::Ref<engine::Image>& image, float amount) {
  if (engine::Image* i = image.Get()) i->SetFillAmount(amount);
}

/// Asks for the advertisement `id` that doubles the `gold` of `view`'s present showing (V has
/// Showing(), its count of showings): while that showing is up, `callBack` hears the outcome; a
/// payout that comes once it has been left (a late report of the advertisement) still pays
/// `gold`, since the player watched for it.
template <class V>
void RequestDoubling(const std::string& id, V* view, int gold, void (V::*callBack)(bool isReward));
/// The doubling of a view already left: `gold` more.
void PayLeftDoubling(int gold);

/// Builds `count` copies of the cell `cellObj` from its `recipe` beside it, named "Cell1" on and
/// placed at `positions` (where given), each carrying a C; then hides `cellObj`. A copy without
/// a C ends the building with one error line naming `what`.
template <class C>
std::vector<engine::Ref<C>> BuildCells(engine::GameObject* cellObj,
                                       const std::shared_ptr<engine::ObjectTemplate>& recipe,
                                       const std::vector<engine::Vec2>& positions, size_t count,
                                       std::string_view what);

/// Counts `label` from `from` to `to` over `seconds`, writing `format` of the whole value at each
/// step; any earlier count on it stops.
void CountLabel(engine::Text* label, float from, float to, float seconds,
                std::function<std::string(int)> format);

/// Seconds a counter takes to reach a new total.
inline constexpr float kCounterSeconds = 0.8f;
/// A counter's label (a whole number) goes to `value`: on screen and showing a number, it counts
/// there over kCounterSeconds from what it shows (a claim is seen going in, a purchase going out;
/// a count on the way goes on from where it is); hidden, or showing no number, it reads `value`
/// at once. It ends on `value` exactly, however large.
void CountTo(const engine::Ref<engine::Text>& label, int value);
/// The label reads `value` at once, and any count on it stops.
void SetCount(const engine::Ref<engine::Text>& label, int value);

/// One built cell: the copy, named and placed, or none (logged) when it lacks the cell type.
engine::GameObject* BuildCell(engine::GameObject* cellObj, const std::shared_ptr<engine::ObjectTemplate>& recipe,
                              const std::vector<engine::Vec2>& positions, size_t index);
void LogNoCell(std::string_view what, bool noTemplate);

template <class C>
std::vector<engine::Ref<C>> BuildCells(engine::GameObject* cellObj,
                                       const std::shared_ptr<engine::ObjectTemplate>& recipe,
                                       const std::vector<engine::Vec2>& positions, size_t count,
                                       std::string_view what) {
  std::vector<engine::Ref<C>> cells;
  if (!cellObj || !recipe) {
    LogNoCell(what, true);
    return cells;
  }
  for (size_t i = 0; i < count; ++i) {
    engine::GameObject* made = BuildCell(cellObj, recipe, positions, i);
    C* cell = made ? made->GetComponent<C>() : nullptr;
    if (!cell) {
      LogNoCell(what, false);
      if (made) made->SetActive(false);
      break;
    }
    cells.push_back(cell);
  }
  cellObj->SetActive(false);
  return cells;
}

template <class V>
void RequestDoubling(const std::string& id, V* view, int gold, void (V::*callBack)(bool isReward)) {
  RewardedOffers::Request(id, [self = engine::Ref<V>(view), showing = view->Showing(), gold, callBack](bool isReward) {
    V* v = self.Get();
    if (v && v->Showing() == showing && v->GetGameObject()->ActiveSelf()) {
      (v->*callBack)(isReward);
    } else if (isReward) {
      PayLeftDoubling(gold);
    }
  });
}

}  // namespace views
