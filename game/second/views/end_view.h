#pragma once
// The end of a level: the photo of the finished hand with a rising likes counter (shown only,
// never stored) and a small gift of gold, the gold doubling offer, sharing the photo, and the way
// back to the home screen.
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace engine {
class Texture2D;
}

class EndView : public engine::Behaviour {
 public:
  static constexpr const char* kShareText = "#Glossora!";
  static constexpr const char* kShareFile = "shared img.png";

  engine::Ref<engine::RawImage> PhotoImg;
  engine::Ref<engine::Text> LikeNumTxt, TagTxt, GoldTxt;
  engine::Ref<engine::CanvasGroup> TitleCg;
  engine::Ref<engine::GameObject> DoubleBtn, NextBtnObj;

  std::shared_ptr<engine::Texture2D> _tex;
  int _giveGold = 0;

  static inline engine::Ref<EndView> Instance;

  void Init();
  /// The end page for photo `tex` (none: an empty picture); pays the gift at once.
  void Show(std::shared_ptr<engine::Texture2D> tex);
  void DelayBottomBtn();
  /// Below 1000 the number; otherwise thousands, a comma and three digits (2,340).
  static std::string SwitchNumToString(int num);
  /// Writes the photo as "shared img.png" in the cache folder and hands it to the share sheet.
  void OnClickShare();
  /// Asks for the gold-doubling advertisement; its payout pays the gift a second time.
  void OnClickDoubleGold();
  void ClickGoldDoubleCallBack(bool isReward);
  /// Home: the next level on the start view, the rating prompt or the daily reward, the hand.
  void OnClickNext();
  void Hide();

  /// Where the photo is written before it is shared: "cache" in the data folder.
  static std::string CacheFolderName() { return "cache"; }

  /// Showings so far: a doubling's payout belongs to the showing it was asked on.
  int Showing() const { return showing_; }

  void Awake() override;
  void OnDestroy() override;
  static void ResetClassState();

 private:
  bool doubled_ = false;
  int showing_ = 0;
};
