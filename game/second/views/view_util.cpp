/*
 * Builds cell copies and animates number labels for the views. BuildCell and LogNoCell are the
 * untemplated parts of BuildCells. The counters share one rule: a tween is tied to its label, and
 * whoever writes the label next kills that tween first, so two counts never write in turn.
 */
#include "game/second/views/view_util.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/second/progress/data_manager.h"

namespace views {

engine::GameObject* BuildCell(engine::GameObject* cellObj, const std::shared_ptr<engine::ObjectTemplate>& recipe,
                              const std::vector<engine::Vec2>& positions, size_t index) {
  // The copy becomes a sibling of the source cell, so both anchored positions are measured in the
  // same parent.
  engine::GameObject* made = engine::Instantiate(recipe, cellObj->GetTransform()->Parent());
  if (!made) return nullptr;
  made->SetName("Cell" + std::to_string(index + 1));
  made->SetActive(true);
  auto* rect = engine::RectTransform::Of(made->GetTransform());
  auto* source = engine::RectTransform::Of(cellObj->GetTransform());
  // With 3 positions given, the copy at index 3 lands where the source cell stands.
  if (rect && source)
    rect->SetAnchoredPosition(index < positions.size() ? positions[index] : source->AnchoredPosition());
  return made;
}

void LogNoCell(std::string_view what, bool noTemplate) {
  if (noTemplate) {
    engine::Log::Error("Views: {} has no cell to copy", what);
  } else {
    engine::Log::Error("Views: a cell of {} carries no cell component", what);
  }
}

void CountLabel(engine::Text* label, float from, float to, float seconds, std::function<std::string(int)> format) {
  if (!label) return;
  engine::Tween::KillTweensOf(label);
  // Shows the start value without waiting for the first step; it must come before `format` is
  // moved into the tween. The cast drops the fraction, so 2.9 is shown as 2.
  label->SetText(format(static_cast<int>(from)));
  engine::Ref<engine::Text> counter = label;
  engine::Tween::FromTo(
      from, to, seconds,
      [counter, format = std::move(format)](float v) {
        if (engine::Text* t = counter.Get()) t->SetText(format(static_cast<int>(v)));
      },
      label);
}

void SetCount(const engine::Ref<engine::Text>& label, int value) {
  engine::Text* t = label.Get();
  if (!t) return;
  engine::Tween::KillTweensOf(t);
  t->SetText(std::to_string(value));
}

void CountTo(const engine::Ref<engine::Text>& label, int value) {
  engine::Text* t = label.Get();
  if (!t) return;
  const std::string& text = t->GetText();
  int shown = 0;
  // The whole text must be one int: "120" is counted from, while "120 G", an empty text or a
  // number too large for int is replaced at once.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown);
  if (!t->GetGameObject()->ActiveInHierarchy() || error != std::errc() || end != text.data() + text.size()) {
    SetCount(label, value);
    return;
  }
  // A running count may just be passing `value` on its way elsewhere, so equal numbers are enough
  // only when nothing is tweening.
  if (shown == value && !engine::Tween::IsTweening(t)) return;
  engine::Tween::KillTweensOf(t);
  engine::Ref<engine::Text> counter = t;
  // In doubles, so the steps of a large total are whole numbers between the two.
  const double from = shown;
  const double span = static_cast<double>(value) - from;
  // The tween runs over the progress k, not the amount: from 100 to 300, k = 0.25 shows 150.
  // Completion writes `value` itself, so the end does not hang on rounding.
  engine::Tween::FromTo(
      0, 1, kCounterSeconds,
      [counter, from, span](float k) {
        if (engine::Text* c = counter.Get()) c->SetText(std::to_string(static_cast<int64_t>(from + span * k)));
      },
      t)
      .SetEase(engine::Ease::OutQuart)
      .OnComplete([counter, value] {
        if (engine::Text* c = counter.Get()) c->SetText(std::to_string(value));
      });
}

void PayLeftDoubling(int gold) {
  engine::Log::Info("Views: a doubling paid after its view was left adds {} gold", gold);
  // Only the stored total changes here; no label is touched, as the showing that asked is over.
  DataManager::Instance().ChangeGold(gold);
}

}  // namespace views
