#pragma once
// Settings for a whole subtree of the interface: an alpha that multiplies every graphic below, and
// whether the controls below are interactable and their graphics take pointer hits. Groups nest
// (alphas multiply, the flags must all allow) up to one that ignores its parents.
#include "engine/core/behaviour.h"
#include "engine/ui/ui_fwd.h"

namespace engine {

class CanvasGroup : public Behaviour {
 public:
  CanvasGroup();
  ~CanvasGroup() override;

  /// 0 to 1 (clamped); 1 by default.
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// False lets pointer hits pass through every graphic below to what lies underneath.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks);
  /// True makes this group start afresh instead of combining with the groups above it.
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore);

  void OnEnable() override;
  void OnDisable() override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
  RectTransform* registeredOn_ = nullptr;
};

}  // namespace engine
