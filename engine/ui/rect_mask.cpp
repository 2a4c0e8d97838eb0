/*
 * Registers the mask on its element's RectTransform while enabled, one per element, and remembers
 * that element for the removal.
 */
#include "engine/ui/rect_mask.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void RectMask::OnEnable() {
  auto* rect = RectTransform::Of(GetTransform());
  if (!rect) {
    Log::Error("UI: {} has a RectMask but no RectTransform; nothing is clipped", Name());
    return;
  }
  if (rect->mask_ && rect->mask_ != this) {
    Log::Warning("UI: {} already has a RectMask; only the first one applies", Name());
    return;
  }
  rect->mask_ = this;
  registeredOn_ = rect;
}

void RectMask::OnDisable() {
  // A mask turned away in OnEnable has a null registeredOn_, so disabling it leaves the first
  // one's registration alone.
  if (registeredOn_ && registeredOn_->mask_ == this) registeredOn_->mask_ = nullptr;
  registeredOn_ = nullptr;
}

}  // namespace engine
