#pragma once
// After a level: the star page awards the level's whole stars and shows how far the star total
// is through its band; its next button leads to the gold page, which pays the level's gold and
// offers to double it; the bottom buttons lead to the end view with the photo. The star bonus
// (three more stars) and the gold doubling are rewarded advertisements.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace engine {
class Texture2D;
}

class ResultView : public engine::Behaviour {
 public:
  /// Title i for a result of i stars (0 to 3).
  std::vector<engine::Ref<engine::GameObject>> TitleTxtArray;
  /// Per star position: the lit star, and the star whose fill shows a part-earned star.
  std::vector<engine::Ref<engine::GameObject>> StarLightArray;
  std::vector<engine::Ref<engine::Image>> StarImgArray;
  engine::Ref<engine::Transform> StarBigParentTrans;
  engine::Ref<engine::GameObject> StarBonusObj;
  engine::Ref<engine::GameObject> StarRateObj;
  engine::Ref<engine::Text> StarCurTxt, StarNextTxt;
  engine::Ref<engine::Image> StarProgressImg;
  engine::Ref<engine::GameObject> NextStepBtnObj;
  engine::Ref<engine::GameObject> GoldParentObj;
  engine::Ref<engine::Text> RewardGoldTxt;
  engine::Ref<engine::GameObject> RewardGoldDoubelObj, BottomBtnObj;
  engine::Ref<engine::RawImage> LeftRawImg, RightRawImg;

  int _gold = 0;
  std::shared_ptr<engine::Texture2D> _endTex;

  static inline engine::Ref<ResultView> Instance;

  void Init();
  /// The comparison pictures (the level's preview, the photo) and the photo for the end view.
  void SetCompareImg(std::shared_ptr<engine::Texture2D> leftTex, std::shared_ptr<engine::Texture2D> rightTex,
                     std::shared_ptr<engine::Texture2D> endTex);
  /// The star page: `star` whole stars (stored at once), `starProgress` of the next, `gold` to pay.
  void Show(int star, float starProgress, int gold);
  void DelayShowNextStepBtn();
  /// The gold page: pays the level's gold once.
  void OnClickNextStep();
  void DelayBottomBtn();
  /// Asks for the star-bonus advertisement; its payout adds three stars and opens the gold page.
  void OnClickStarBonus();
  void ClickStarBonusCallBack(bool isReward);
  /// Asks for the gold-doubling advertisement; its payout pays the level's gold a second time.
  void OnClickGoldDouble();
  void ClickGoldDoubleCallBack(bool isReward);
  /// To the end view with the photo.
  void OnClickNext();
  void Hide();

  /// Showings so far: a doubling's payout belongs to the showing it was asked on.
  int Showing() const { return showing_; }

  void Awake() override;
  void OnDestroy() override;
  static void ResetClassState();

 private:
  bool goldPaid_ = false;     // this showing's gold page has paid
  bool bonusTaken_ = false;   // this showing's star bonus has paid
  bool doubled_ = false;      // this showing's gold has been doubled
  int showing_ = 0;           // showings so far
};
