// The result's pages and star band, the end view's likes and gift, the star-rate rule.
#include "game/second/views/result_view.h"

#include <string>

#include "engine/render/texture2d.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/second/progress/progress_keys.h"
#include "game/second/views/end_view.h"
#include "game/second/views/result_rules.h"
#include "game/second/views/start_view.h"
#include "game/shared/stored_settings.h"
#include "tests/game/second/views/views_testing.h"

namespace {

using views_testing::ViewsTest;

// Checks the rule from star rate to stars and gold, then the two views that show them.
// ResultView::Show adds the stars at once and opens on the star page; the next step pays the gold
// and counts it up, and the bottom button hands the photo to EndView. EndView::Show pays a drawn
// gift at once, counts up the likes and later offers the way back to the start view. Buttons
// appear after a delay, so the tests step the clock before tapping them.
TEST(ResultRules, StarRateBecomesWholeStarsAndTheNextStarsFill) {
  struct Case {
    int rate, stars;
    float progress;
  };
  // A star takes 15 points: 36 gives two stars, and the 6 left over fill 6 / 15 = 0.4 of the next.
  // From 45 on the result stays at three stars with no progress, and a negative rate counts as 0.
  for (const Case& c : {Case{0, 0, 0}, Case{6, 0, 0.4f}, Case{15, 1, 0}, Case{36, 2, 0.4f}, Case{44, 2, 14 / 15.0f},
                        Case{45, 3, 0}, Case{50, 3, 0}, Case{-5, 0, 0}, Case{99, 3, 0}}) {
    const result_rules::StarAward a = result_rules::StarsFromRate(c.rate);
    EXPECT_EQ(a.stars, c.stars) << c.rate;
    EXPECT_NEAR(a.progress, c.progress, 1e-5) << c.rate;
  }
  // Three stars double the 60 gold of none, and a first argument of 2 doubles that again.
  EXPECT_EQ(result_rules::LevelGold(1, 0), 60);
  EXPECT_EQ(result_rules::LevelGold(1, 3), 120);
  EXPECT_EQ(result_rules::LevelGold(2, 3), 240);
}

class ResultViewTest : public ViewsTest {
 protected:
  // Starting from 43, two stars lead to 45, inside the band from 40 to 60, so the bar shows (45 -
  // 40) / (60 - 40) = 0.25.
  void Prepare() override { StoredSettings::Set(progress_keys::kStar, 43); }
};

TEST_F(ResultViewTest, StarPageThenGoldPagePayingOnceAndTheBandBar) {
  ResultView& result = *ResultView::Instance;
  result.Show(2, 0.4f, 100);
  EXPECT_EQ(DataManager::Instance().Star(), 45);
  // Titles are indexed by the number of stars won, but the star images count from 0, so with two
  // stars index 2 is the third star, the one partly filled.
  EXPECT_TRUE(result.TitleTxtArray[2]->ActiveSelf());
  EXPECT_FALSE(result.TitleTxtArray[1]->ActiveSelf());
  EXPECT_TRUE(result.StarLightArray[0]->ActiveSelf());
  EXPECT_TRUE(result.StarLightArray[1]->ActiveSelf());
  EXPECT_FALSE(result.StarLightArray[2]->ActiveSelf());
  EXPECT_FLOAT_EQ(result.StarImgArray[2]->FillAmount(), 0.4f);
  EXPECT_EQ(result.StarCurTxt->GetText(), "45");
  EXPECT_EQ(result.StarNextTxt->GetText(), "60");
  EXPECT_FLOAT_EQ(result.StarProgressImg->FillAmount(), 0.25f);
  EXPECT_FALSE(result.NextStepBtnObj->ActiveSelf()) << "offered after 2 s";
  world.Step(2.1);
  const int gold = DataManager::Instance().Gold();
  Tap("NextStepBtn");
  result.OnClickNextStep();  // a second press
  EXPECT_EQ(DataManager::Instance().Gold(), gold + 100) << "paid once";
  EXPECT_TRUE(result.GoldParentObj->ActiveSelf());
  EXPECT_FALSE(result.StarRateObj->ActiveSelf());
  EXPECT_EQ(result.RewardGoldTxt->GetText(), "0") << "the paid gold counts up";
  world.Step(0.2);
  EXPECT_GT(std::stoi(result.RewardGoldTxt->GetText()), 0);
  EXPECT_LT(std::stoi(result.RewardGoldTxt->GetText()), 100);
  world.Step(1);
  EXPECT_EQ(result.RewardGoldTxt->GetText(), "100");
  EXPECT_FALSE(result.BottomBtnObj->ActiveSelf());
  world.Step(2.1);
  auto photo = std::make_shared<engine::Texture2D>(4, 4);
  // Set by hand to follow the photo: the bottom button must pass this same texture to the end view
  // and leave the result holding none.
  result._endTex = photo;
  Tap("BottomBtn");
  EXPECT_FALSE(Shown(&result));
  EXPECT_TRUE(Shown(EndView::Instance.Get()));
  EXPECT_EQ(EndView::Instance->PhotoImg->GetTexture(), photo);
  EXPECT_EQ(result._endTex, nullptr);
}

TEST_F(ResultViewTest, NoStarsLightsNothingAndFillsTheFirst) {
  ResultView& result = *ResultView::Instance;
  result.Show(0, 0.7f, 60);
  EXPECT_TRUE(result.TitleTxtArray[0]->ActiveSelf());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(result.StarLightArray[i]->ActiveSelf());
  EXPECT_FLOAT_EQ(result.StarImgArray[0]->FillAmount(), 0.7f);
  EXPECT_FLOAT_EQ(result.StarImgArray[1]->FillAmount(), 0.0f);
}

TEST_F(ViewsTest, EndViewCountsLikesToTheDrawnNumberAndPaysItsGift) {
  // The part after the comma is padded to three digits, so 1005 becomes 1,005 and not 1,5.
  EXPECT_EQ(EndView::SwitchNumToString(999), "999");
  EXPECT_EQ(EndView::SwitchNumToString(1000), "1,000");
  EXPECT_EQ(EndView::SwitchNumToString(1005), "1,005");
  EXPECT_EQ(EndView::SwitchNumToString(2340), "2,340");
  EndView& end = *EndView::Instance;
  const int gold = DataManager::Instance().Gold();
  end.Show(nullptr);
  EXPECT_GE(end._giveGold, 41);
  EXPECT_LE(end._giveGold, 59);
  EXPECT_EQ(DataManager::Instance().Gold(), gold + end._giveGold);
  world.Step(1);
  const std::string midway = end.LikeNumTxt->GetText();
  world.Step(1.2);
  const std::string text = end.LikeNumTxt->GetText();
  EXPECT_NE(midway, text) << "it counts";
  // The ending is six characters long; on a shorter text size() - 6 would wrap around, so the test
  // stops here first.
  ASSERT_GT(text.size(), 6u);
  EXPECT_EQ(text.substr(text.size() - 6), " likes");
  // Takes the thousands, 1 to 7. A text without a comma is kept whole, so 999 likes would read as
  // 999 and fail the upper bound.
  const std::string digits = text.substr(0, text.find(','));
  EXPECT_GE(std::stoi(digits), 1);
  EXPECT_LE(std::stoi(digits), 7);
  EXPECT_FALSE(end.NextBtnObj->ActiveSelf());
  world.Step(2);
  EXPECT_TRUE(end.NextBtnObj->ActiveSelf());
  Tap("NextBtn");
  EXPECT_FALSE(Shown(&end));
  EXPECT_TRUE(Shown(StartView::Instance.Get()));
  EXPECT_TRUE(StartView::Instance->NeedHideObj->ActiveSelf());
}

}  // namespace
