#pragma once
// One short line shown over every screen for a moment and then faded out: the game's answer to a
// press it cannot serve (a rewarded button with no advertisement to show). A new line replaces
// the one showing and starts its time again. Both front ends put one on their interface canvas;
// without one the line is only logged.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

class NoticeLine : public engine::Behaviour {
 public:
  /// Where the line shows (its anchor's height) while one of the scene's dialogs (DialogQueue) is
  /// open: along the bottom edge, under the dialog's card, over what the dim leaves without a use.
  static constexpr float kOverDialogY = 0.045f;
  /// Seconds a line stays fully shown, then seconds it takes to fade.
  static constexpr float kShownSeconds = 2.0f;
  static constexpr float kFadeSeconds = 0.4f;

  static inline engine::Ref<NoticeLine> Instance;

  /// The label the line is written into, and the group that shows and fades it (set at
  /// creation; the group starts hidden).
  engine::Ref<engine::Text> Line;
  engine::Ref<engine::CanvasGroup> Group;

  /// Shows `line` (and logs it) on the notice of the scene, if there is one: at its own place, or
  /// at kOverDialogY while a dialog is open, so that it covers nothing of the dialog.
  static void Say(std::string_view line);
  /// As Say, answering a press on `pressed`: where the line's place high on the screen would lie
  /// over it, the line shows as high from the bottom instead, so the player still sees what they
  /// pressed.
  static void SayClearOf(std::string_view line, const engine::RectTransform& pressed);
  /// The line showing now; empty once it has faded.
  static std::string Showing();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  static void ResetClassState();

 private:
  void Show(std::string_view line);

  float left_ = 0;  // seconds until the line is gone
  // The line's own place (its anchor), set at Awake; Say puts it back there.
  engine::Vec2 anchor_{0.5f, 0.5f};
};
