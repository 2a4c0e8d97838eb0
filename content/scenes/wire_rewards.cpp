#include "content/scenes/live_scene.h"
#include "content/scenes/live_wiring.h"

namespace content {

std::vector<Holding> RewardsHoldings() { return {}; }

void WireRewards(LiveScene& scene) {
  // UIDailyControl, on the holder "UIDailyControl": UI_DailyModel, UI_OfflineModel, UI_DRGetBtn,
  // UI_ORGetBtn, UIText_ORCanGet, UI_D1_L..UI_D9_D (LiveInterface::UI_D_L[n-1], UI_D_D[n-1]).
  // Buttons: UI_DRGetBtn -> Btn_GetDailyReward, UI_DRDoubleBtn -> Btn_GetDailyRewardDouble,
  // UI_ORGetBtn -> Btn_GetOfflineRewark, UI_ORDoubleBtn -> Btn_GetOfflineRewarkDouble.
  //
  // BookScript, on the holder "BookScript": UI_SpecialBtnGroup, UI_NormalBtn_Light,
  // UI_SpecialBtn_Light, UIText_NormalBtnText, UIText_SpecialBtnText, BookBox,
  // FatherPanelTransform, PanelTransform, content; the cell templates "LevelView" and
  // "SpecialView". Buttons: NormalTab -> Btn_Normal, SpecialTab -> Btn_Special, UnlockSpecialBtn ->
  // Btn_UnlockSpecial, ADGetLikeBtn -> Btn_ADGetLike. LevelJump goes on each "LevelView" cell,
  // SpecialJump on each "SpecialView" cell, BoxScript on both, bound to the cell's own button.
  // The engine has no scroll view yet: a drag component scrolling `content` belongs on
  // FatherPanelTransform (cells scrolled past the viewport pass under the book's header and
  // bottom bar, which are drawn over it).
}

}  // namespace content
