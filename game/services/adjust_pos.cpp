/*
 * Moves the top and bottom interface groups outwards by half the difference between the fitted
 * canvas and the design. Both coroutines wait a frame, fetch the fit and shift each group from
 * where it stands, so a second run would shift it again.
 */
#include "game/services/adjust_pos.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/services/adjust_screen_control.h"

namespace {

// The fit, or none (one error line naming the adjuster) when nothing has worked it out.
const AdjustScreenControl* Fit(const char* adjuster) {
  const AdjustScreenControl* fit = AdjustScreenControl::Instance();
  if (!fit) engine::Log::Error("ScreenFit: {} ran before AdjustScreenControl.Init; nothing moved", adjuster);
  return fit;
}

void MoveBy(const engine::Ref<engine::Transform>& group, float dx, float dy) {
  if (group) group->SetLocalPosition(group->LocalPosition() + engine::Vec3(dx, dy, 0));
}

}  // namespace

engine::Coroutine TopViewAdjustPos::AdjustNextFrame() {
  co_await engine::NextFrame();
  const AdjustScreenControl* fit = Fit("TopViewAdjustPos");
  if (!fit) co_return;
  float up = fit->OffsetHeightHalf();
  // A 1080 x 2400 canvas gives (2400 - 1920) / 2 = 240, less 90: the group rises by 150.
  if (AdjustScreenControl::AspectRatio() > 2) up -= kTallInset;
  MoveBy(ContentTrans, 0, up);
}

engine::Coroutine BottomAdjustPos::AdjustNextFrame() {
  co_await engine::NextFrame();
  const AdjustScreenControl* fit = Fit("BottomAdjustPos");
  if (!fit) co_return;
  float down = fit->OffsetHeightHalf();
  // Exactly 1:2 counts here but not for the top group: 1080 x 2160 gives 120 - 75 = 45 downwards.
  if (AdjustScreenControl::AspectRatio() >= 2) down -= kTallInset;
  const float side = fit->OffsetWidthHalf();
  MoveBy(LeftBottomTrans, -side, -down);
  MoveBy(MiddleBottomTrans, 0, -down);
  MoveBy(RightBottomTrans, side, -down);
  MoveBy(RightBottomTrans2, side, -down);
}
