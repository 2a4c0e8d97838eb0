#pragma once
// A push button: a click (press and release over it) while interactable calls its listeners in
// the order they were added.
#include <functional>
#include <vector>

#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  Button();
  ~Button() override;

  /// Adds a listener; it lives as long as the button.
  void AddOnClick(std::function<void()> listener);
  void RemoveAllOnClick();
  /// Clicks the button from code (the bot, tests, keyboard): the listeners run when the button is
  /// active, enabled and interactable. True when they ran.
  bool Press();

  void OnPointerClick(const PointerEvent& event) override;

 private:
  std::vector<std::function<void()>> onClick_;
};

}  // namespace engine
