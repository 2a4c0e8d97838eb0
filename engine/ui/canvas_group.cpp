/*
 * Publishes the group in its element's RectTransform slot while enabled; the setters only store
 * values, because each canvas walk reads them afresh through that slot.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/log.h"
#include "engine/math/math.h"
#include "engine/ui/rect_transform.h"

namespace engine {

CanvasGroup::CanvasGroup() = default;
CanvasGroup::~CanvasGroup() = default;

void CanvasGroup::SetAlpha(float alpha) { alpha_ = math::Clamp01(alpha); }

void CanvasGroup::SetInteractable(bool interactable) { interactable_ = interactable; }

void CanvasGroup::SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

void CanvasGroup::SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

void CanvasGroup::OnEnable() {
  auto* rect = RectTransform::Of(GetTransform());
  if (!rect) {
    Log::Error("UI: {} has a CanvasGroup but no RectTransform; the group has no effect", Name());
    return;
  }
  // A group turned away here is not queued: it must be enabled again once the slot is free.
  if (rect->group_ && rect->group_ != this) {
    Log::Warning("UI: {} already has a CanvasGroup; only the first one applies", Name());
    return;
  }
  rect->group_ = this;
  registeredOn_ = rect;
}

void CanvasGroup::OnDisable() {
  // A group that was turned away has no registeredOn_, so disabling it leaves the first one in
  // place.
  if (registeredOn_ && registeredOn_->group_ == this) registeredOn_->group_ = nullptr;
  registeredOn_ = nullptr;
}

}  // namespace engine
