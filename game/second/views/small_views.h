#pragma once
// Two small views: the failure notice with its one button, and the yes/no dialog that hands the
// answer to whoever opened it (the rating prompt).
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class FailView : public engine::Behaviour {
 public:
  static inline engine::Ref<FailView> Instance;

  void Init();
  void Show();
  void OnClickBtn();
  void Hide();

  void OnDestroy() override;
  static void ResetClassState();
};

class ConfirmView : public engine::Behaviour {
 public:
  std::function<void(bool)> _callBack;

  static inline engine::Ref<ConfirmView> Instance;

  void Init();
  /// Opens the dialog for `callBack`, which hears the answer once.
  void Show(std::function<void(bool)> callBack);
  void OnClickYes();
  void OnClickNo();
  void Hide();

  void OnDestroy() override;
  static void ResetClassState();

 private:
  void Answer(bool yes);
};
