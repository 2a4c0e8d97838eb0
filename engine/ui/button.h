#pragma once
// A push button: a click (press and release over it) while interactable calls its listeners in
// the order they were added. A click through the pointer while it is shown but not interactable
// goes to its refusal listeners instead, so that a control switched off can say why.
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
  /// Adds a listener for a pointer click while the button is active and enabled but not
  /// interactable; it lives as long as the button.
  void AddOnRefused(std::function<void()> listener);
  /// Clicks the button from code (the bot, tests, keyboard): the listeners run when the button is
  /// active, enabled and interactable. True when they ran.
  bool Press();

  void OnPointerClick(const PointerEvent& event) override;

 private:
  static void Run(Button* button, const std::vector<std::function<void()>>& listeners);

  std::vector<std::function<void()>> onClick_;
  std::vector<std::function<void()>> onRefused_;
};

}  // namespace engine
