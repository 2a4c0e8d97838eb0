#pragma once
// The reward box between fingers: each showing fills its bar by one step with a counting label,
// then offers the next button, or the open button once the box is full. Opening pays
// BoxRewardOpenView::kOpenGold, counts the box as opened, empties it, and play goes on to the
// next finger or the finish.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class BoxRewardView : public engine::Behaviour {
 public:
  /// The box's picture, filled by the box's progress.
  engine::Ref<engine::Image> IconImg;
  engine::Ref<engine::Text> ProgressTxt;
  engine::Ref<engine::GameObject> NextBtnObj, OpenBtnObj;

  static inline engine::Ref<BoxRewardView> Instance;

  /// Becomes Instance; the picture shows the stored progress; hides.
  void Init();
  /// One step of the box over 0.5 s, then its button.
  void Show();
  /// On to the next finger or the finish.
  void OnClickNext();
  /// To the opening screen.
  void OnClickOpen();
  void Hide();

  void OnDestroy() override;
  static void ResetClassState();
};

class BoxRewardOpenView : public engine::Behaviour {
 public:
  /// Gold in every box.
  static constexpr int kOpenGold = 300;

  engine::Ref<engine::GameObject> OpenBtnObj;

  static inline engine::Ref<BoxRewardOpenView> Instance;

  void Init();
  void Show();
  /// Pays the box once, counts it opened and empties it, then play goes on.
  void OnClickOpen();
  void Hide();

  void OnDestroy() override;
  static void ResetClassState();
};
