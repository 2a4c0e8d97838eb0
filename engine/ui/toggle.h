#pragma once
// An on/off switch. A click flips it; listeners hear the new value only when it really changed.
// Its check mark graphic is shown while it is on.
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle : public Selectable {
 public:
  Toggle();
  ~Toggle() override;

  bool IsOn() const { return isOn_; }
  /// Sets the value; with `notify` the listeners run when it changed (never when it did not).
  void SetIsOn(bool on, bool notify = true);
  /// Adds a listener of value changes; it lives as long as the toggle.
  void AddOnValueChanged(std::function<void(bool)> listener);
  void RemoveAllOnValueChanged();
  /// The graphic enabled while on (null: none).
  Graphic* Checkmark() const { return checkmark_.Get(); }
  void SetCheckmark(Graphic* graphic);
  /// Flips it from code as a click would, when interactable. True when it flipped.
  bool Press();

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void ShowCheckmark();

  bool isOn_ = true;
  Ref<Graphic> checkmark_;
  std::vector<std::function<void(bool)>> onValueChanged_;
};

}  // namespace engine
