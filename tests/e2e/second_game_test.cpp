// The second generation as a player meets it: the start-up from an empty or a live player's data
// folder to the home screen, a level played by the bot through the pointer to the result and home
// again, the failure view's retry, and what a missing or damaged package does.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/bot/second/autoplay2.h"
#include "content/second/second_scene.h"
#include "content/second/second_start_up.h"
#include "content/templates/models.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/store/prefs.h"
#include "game/second/flow/level_flow.h"
#include "game/second/hand/finger_control.h"
#include "game/second/hand/hand_control.h"
#include "game/second/hand/hand_seams.h"
#include "game/second/hand/nail_control.h"
#include "game/second/hand/nail_shell_control.h"
#include "game/second/progress/book_pic_manager.h"
#include "game/second/progress/data_manager.h"
#include "game/second/views/play_view.h"
#include "game/second/views/small_views.h"
#include "game/second/views/start_view.h"
#include "game/services/adsdk.h"
#include "game/shared/photo.h"
#include "sdk/mediation.h"
#include "sdk/services.h"
#include "tests/support/linked_content.h"
#include "tests/support/second_world.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::TestWorld;

// The build's content folder but for `damaged`, a package whose bytes are not a package.
class ContentWithDamagedPackage {
 public:
  explicit ContentWithDamagedPackage(const std::string& damaged)
      : content_(engine::Resources::Root(), {{fs::path("assets") / damaged, "not a package"}}) {
    engine::Resources::SetRoot(content_.Path());
    engine::Application::SetContentPath(content_.Path());
  }

 private:
  engine::testing::LinkedContent content_;
};

// The start-up, the bot and the photo count are the shared second-generation world's.
class SecondGameTest : public ::testing::Test, protected engine::testing::SecondWorld {
 protected:
  /// Lets the bot play `plan`; its reports, with no line it stopped on.
  std::vector<bot::LevelReport2> Play(bot::Plan plan) {
    const Played run = SecondWorld::Play(plan);
    EXPECT_EQ(run.failure, "");
    return run.reports;
  }
};

TEST_F(SecondGameTest, ThePlayerGoesFromTheStartUpThroughLevelOneToTheResultAndHomeAgain) {
  ASSERT_TRUE(StartUp());
  StartView* home = StartView::Instance.Get();
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(home->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(home->_levelIndex, 1);
  const int goldBefore = DataManager::Instance().Gold();

  const auto reports = Play({.levels = 1});
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].levelType, 1);
  EXPECT_EQ(reports[0].level, 1);
  EXPECT_EQ(reports[0].stars, 3) << "every finger painted in full";
  // Day 1's reward (200) was collected from the home screen before the start.
  EXPECT_EQ(DataManager::Instance().Gold() - goldBefore, reports[0].gold + 200);
  EXPECT_GE(reports[0].gold, 120) << "at least the result's gold";

  DataManager& data = DataManager::Instance();
  EXPECT_EQ(data.Star(), 3);
  EXPECT_EQ(data.Level(), 2) << "EndOnce counted the level";
  EXPECT_EQ(data.LevelUnlock(), 2) << "the home screen moves on";
  EXPECT_TRUE(BookPicManager::Instance().IsNormalHasPlay(1));
  EXPECT_EQ(BookPicManager::Instance().GetNormalHasPlayStar(1), 3);
  EXPECT_EQ(engine::Prefs::GetInt("LevelUnlock"), 2) << "stored";
  EXPECT_TRUE(home->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(home->_levelIndex, 2) << "the next start plays level 2";
  EXPECT_EQ(Photos(), 1);
  EXPECT_EQ(LevelFlow::Instance->CurrentPhase(), LevelFlow::Phase::Home);
}

TEST_F(SecondGameTest, ALivePlayersProgressIsCarriedOverBeforeTheViewsReadIt) {
  engine::Prefs::SetInt("Level", 11);
  engine::Prefs::SetInt("LikeNum", 5000);
  engine::Prefs::SetInt("SpecialLevel1", 1);
  engine::Prefs::SetInt("SpecialLevel3", 1);
  ASSERT_TRUE(StartUp());
  EXPECT_EQ(DataManager::Instance().Star(), 30);
  EXPECT_EQ(DataManager::Instance().Gold(), 5000);
  EXPECT_TRUE(BookPicManager::Instance().IsSpecialHasIndex(1));
  EXPECT_TRUE(BookPicManager::Instance().IsSpecialHasIndex(2));
  EXPECT_FALSE(BookPicManager::Instance().IsSpecialHasIndex(3));
  // The home screen was made after the carry-over, so it shows it.
  StartView* home = StartView::Instance.Get();
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(home->GoldTxt && home->StarTxt);
  EXPECT_EQ(home->StarTxt->GetText(), "30");
  EXPECT_EQ(home->GoldTxt->GetText(), "5000");
}

TEST_F(SecondGameTest, TheClippersFailureShowsTheFailureViewAndItsRetryStartsTheFingerAgain) {
  ASSERT_TRUE(StartUp());
  StartView::Instance->OnClickStartGame();
  ASSERT_TRUE(world.StepUntil([] { return LevelFlow::Instance->CurrentPhase() == LevelFlow::Phase::Playing; }));
  world.Step(0.2);
  // What the clippers report when the hit points are gone.
  HandSeams::PlayView().ShowClipperFailed();
  FailView* fail = FailView::Instance.Get();
  ASSERT_NE(fail, nullptr);
  EXPECT_TRUE(fail->GetGameObject()->ActiveInHierarchy());
  EXPECT_FALSE(PlayView::Instance->GetGameObject()->ActiveSelf()) << "the play view steps aside";
  EXPECT_EQ(LevelFlow::Instance->CurrentPhase(), LevelFlow::Phase::Failed);
  fail->OnClickBtn();
  EXPECT_FALSE(fail->GetGameObject()->ActiveInHierarchy());
  EXPECT_TRUE(PlayView::Instance->GetGameObject()->ActiveSelf());
  EXPECT_EQ(LevelFlow::Instance->CurrentPhase(), LevelFlow::Phase::Playing);
  EXPECT_EQ(HandControl::Instance->CurFingerIndex(), 1);
  EXPECT_EQ(HandControl::Instance->CurFinger()->_nailShellDropCount, 0);
  EXPECT_EQ(HandControl::Instance->CurFinger()->_texIndex, -1) << "back to the clippers";
}

// Each start-up package, when it does not open, stops the start-up on the loading screen.
class DamagedStartUpTest : public SecondGameTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(DamagedStartUpTest, LeavesOneMessageAndQuitsWithTheFaultsStatus) {
  const std::string file = GetParam();
  ContentWithDamagedPackage content(file);
  EXPECT_FALSE(StartUp());
  ASSERT_TRUE(world.StepUntil([] { return engine::Application::QuitRequested(); }, 60));
  const content::SecondStartUp* start = content::SecondStartUp::Instance.Get();
  ASSERT_NE(start, nullptr);
  EXPECT_TRUE(start->Failed());
  EXPECT_TRUE(engine::Application::FaultReported());
  ASSERT_TRUE(start->MessageTxt);
  EXPECT_EQ(start->MessageTxt->GetText(), content::SecondStartUp::FailureMessage(file));
  EXPECT_TRUE(start->LoadingObj->ActiveInHierarchy()) << "the message stays on the loading screen";
  EXPECT_EQ(StartView::Instance.Get(), nullptr) << "no view was made";
  int lines = 0;
  for (const auto& e : engine::Log::Entries())
    lines += e.text.rfind("Start-up:", 0) == 0 && e.level == engine::LogLevel::Error;
  EXPECT_EQ(lines, 1);
}

INSTANTIATE_TEST_SUITE_P(EachPackage, DamagedStartUpTest, ::testing::Values("prefabs.u3d", "sprites.u3d"),
                         [](const auto& info) { return info.param == "prefabs.u3d" ? "Prefabs" : "Sprites"; });

TEST_F(SecondGameTest, ADamagedLevelPackageIsSkippedForTheCollectionsNextLevel) {
  ContentWithDamagedPackage content("normallevel1.u3d");
  ASSERT_TRUE(StartUp());
  engine::Log::Clear();
  StartView::Instance->OnClickStartGame();
  ASSERT_TRUE(world.StepUntil([] { return LevelFlow::Instance->CurrentPhase() == LevelFlow::Phase::Playing; }));
  EXPECT_EQ(LevelFlow::Instance->LevelIndex(), 2);
  EXPECT_EQ(StartView::Instance->_levelIndex, 2);
  int lines = 0;
  for (const auto& e : engine::Log::Entries()) lines += e.text.rfind("Level flow: the package", 0) == 0;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(engine::Log::Contains("normal level 1 is damaged or missing; level 2 is played instead",
                                    engine::LogLevel::Error));
}

// Finishing the level played in a refused one's place moves the home screen's offer past both:
// it once kept offering level 1, and so level 2 again, after every finish.
TEST_F(SecondGameTest, AfterADamagedLevelPackageTheHomeScreenMovesOn) {
  ContentWithDamagedPackage content("normallevel1.u3d");
  ASSERT_TRUE(StartUp());
  const auto reports = Play({.levels = 2});
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].level, 2);
  EXPECT_EQ(reports[1].level, 3);
  EXPECT_EQ(DataManager::Instance().LevelUnlock(), 4);
}

// Levels 1 to `played` played, the home screen's offer at `unlock` and on the start view.
void PlayedUpTo(int played, int unlock) {
  for (int level = 1; level <= played; ++level) BookPicManager::Instance().AddNormalHasPlayIndex(level, 3);
  DataManager::Instance().SetLevelUnlock(unlock);
  StartView::Instance->RefreshCurMainImg();
}

bool Offered() {
  const StartView* home = StartView::Instance.Get();
  return home && home->UnlockOfferObj && home->UnlockOfferObj->ActiveInHierarchy();
}

// From a fresh store the start once replayed level 9 again and again, level 10 opening only by an
// advertisement: it offers that advertisement instead, level 9 the other choice.
TEST_F(SecondGameTest, TheStartOffersTheUnlockOfALevelOnlyAnAdvertisementOpens) {
  ASSERT_TRUE(StartUp());
  PlayedUpTo(9, 9);
  StartView* home = StartView::Instance.Get();
  home->OnClickStartGame();
  ASSERT_TRUE(Offered());
  EXPECT_EQ(home->_offerUnlockIndex, 10);
  EXPECT_EQ(home->UnlockOfferTxt->GetText(), "Watch a video to open Level 10");
  EXPECT_EQ(home->OfferPlayTxt->GetText(), "PLAY LEVEL 9");
  home->OnClickStartGame();
  EXPECT_EQ(LevelFlow::Instance->CurrentPhase(), LevelFlow::Phase::Home) << "the offer answers first";
  home->OnClickOfferPlay();
  EXPECT_FALSE(Offered());
  ASSERT_TRUE(world.StepUntil([] { return LevelFlow::Instance->CurrentPhase() == LevelFlow::Phase::Playing; }));
  EXPECT_EQ(LevelFlow::Instance->LevelIndex(), 9);
  EXPECT_FALSE(BookPicManager::Instance().IsNormalHasIndex(10));
}

// The bot, as a player with an advertisement ready, watches it and plays the level it opened.
TEST_F(SecondGameTest, TheUnlockOfferPaidPlaysTheLevelItOpened) {
  ASSERT_TRUE(StartUp());
  PlayedUpTo(9, 9);
  ASSERT_TRUE(world.StepUntil(
      [] { return sdk::Services::GetMediation().IsRewardedAdReady(ADSDK::shared.rewardedAdUnitId); }, 60));
  const auto reports = Play({.levels = 1});
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].level, 10);
  EXPECT_TRUE(BookPicManager::Instance().IsNormalHasPlay(10));
  EXPECT_EQ(DataManager::Instance().LevelUnlock(), 10) << "11 opens only by an advertisement too";
  StartView::Instance->OnClickStartGame();
  EXPECT_TRUE(Offered());
  EXPECT_EQ(StartView::Instance->_offerUnlockIndex, 11);
}

// A refused package at the home screen's offer moves the offer past it for good.
TEST_F(SecondGameTest, ARefusedPackageAtTheHomeScreensOfferMovesItOn) {
  ContentWithDamagedPackage content("normallevel3.u3d");
  ASSERT_TRUE(StartUp());
  PlayedUpTo(2, 3);
  StartView::Instance->OnClickStartGame();
  ASSERT_TRUE(world.StepUntil([] { return LevelFlow::Instance->CurrentPhase() == LevelFlow::Phase::Playing; }));
  EXPECT_EQ(LevelFlow::Instance->LevelIndex(), 4);
  EXPECT_EQ(engine::Prefs::GetInt("LevelUnlock"), 4) << "stored at once, before level 4 is finished";
}

// Where the level after a refused one opens only by an advertisement, that is offered: the start
// once played level 1 in level 9's place after every finish.
TEST_F(SecondGameTest, ARefusedPackageBeforeALevelOnlyAnAdvertisementOpensOffersIt) {
  ContentWithDamagedPackage content("normallevel9.u3d");
  ASSERT_TRUE(StartUp());
  PlayedUpTo(8, 9);
  engine::Log::Clear();
  StartView::Instance->OnClickStartGame();
  ASSERT_TRUE(world.StepUntil(Offered));
  EXPECT_EQ(LevelFlow::Instance->CurrentPhase(), LevelFlow::Phase::Home);
  EXPECT_EQ(StartView::Instance->_offerUnlockIndex, 10);
  EXPECT_EQ(StartView::Instance->_levelIndex, 8) << "the last open level with a package";
  EXPECT_TRUE(engine::Log::Contains("normal level 9 is damaged or missing; level 10 is offered",
                                    engine::LogLevel::Error));
  StartView::Instance->OnClickOfferPlay();
  ASSERT_TRUE(world.StepUntil([] { return LevelFlow::Instance->CurrentPhase() == LevelFlow::Phase::Playing; }));
  EXPECT_EQ(LevelFlow::Instance->LevelIndex(), 8);
}

// The photo is of the whole finished hand: every nail in the photo's square, no shell piece, the
// polish put away; the polish stood beside the nail while the level was played.
TEST_F(SecondGameTest, ThePolishStandsBesideTheNailAndThePhotoFramesTheWholeHand) {
  ASSERT_TRUE(StartUp());
  StartView::Instance->OnClickStartGame();
  ASSERT_TRUE(world.StepUntil([] { return LevelFlow::Instance->CurrentPhase() == LevelFlow::Phase::Playing; }));
  HandControl* hand = HandControl::Instance.Get();
  ASSERT_TRUE(hand->OilObj);
  EXPECT_TRUE(hand->OilObj->ActiveInHierarchy());
  const engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  const engine::Vec3 oil = camera->WorldToScreenPoint(hand->OilObj->GetTransform()->Position());
  EXPECT_TRUE(oil.z > 0 && oil.x > 0 && oil.x < engine::Screen::Width() && oil.y > 0 &&
              oil.y < engine::Screen::Height())
      << "seen by the finger's camera at " << oil.x << ", " << oil.y;

  LevelFlow::Instance->FinishLevel();
  EXPECT_FALSE(hand->OilObj->ActiveInHierarchy());
  const PhotoRect square = Photo::RectOf(engine::Screen::Width(), engine::Screen::Height());
  const std::vector<engine::Vec3> corners = hand->NailCorners();
  ASSERT_EQ(corners.size(), 40u) << "five nails";
  float minX = 1e9f, maxX = -1e9f;
  for (const engine::Vec3& p : corners) {
    const engine::Vec3 s = camera->WorldToScreenPoint(p);
    EXPECT_TRUE(s.x >= square.x && s.x <= square.x + square.side && s.y >= square.y && s.y <= square.y + square.side);
    minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
  }
  EXPECT_GT(maxX - minX, 0.8f * square.side) << "the hand fills the photo";
  for (const auto& f : hand->_fingerControlList) {
    ASSERT_TRUE(f->_nailControl && f->_nailControl->NailShellControl);
    EXPECT_FALSE(f->_nailControl->NailShellControl->GetGameObject()->ActiveInHierarchy()) << "finger " << f->_index;
  }
  ASSERT_TRUE(world.StepUntil([] { return LevelFlow::Instance->CurrentPhase() == LevelFlow::Phase::Home; }));
}

}  // namespace
