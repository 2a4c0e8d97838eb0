// The advertising front: rewarded requests, their call-backs and retries, and its own analytics.
#include "game/services/adsdk.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/services/debug_manager.h"
#include "tests/game/services/services_testing.h"

namespace {

using services_testing::ServicesTest;

// Counts the payouts the front reports.
class PaidCount : public ADSDKListener {
 public:
  // The count lives in the test and is held by reference, since the listener itself is handed over
  // to the front; the int has to outlive the last payout report.
  explicit PaidCount(int& paid) : paid_(paid) {}
  void OnRewardPaid() override { ++paid_; }

 private:
  int& paid_;
};

class ADSDKTest : public ServicesTest {
 protected:
  // The region needs no consent, so no test on this fixture has to answer a consent question
  // before loads begin.
  void SetUp() override { Build(sdk::ConsentRegion::DoesNotApply); }
};

TEST_F(ADSDKTest, ARequestWithNothingLoadedDoesNothing) {
  world.StepFrames(2);  // started, the first load under way
  ASSERT_FALSE(front->IsLoadRewardedVideoComplete());
  // The two log lines show how far the request gets: the first is written even with nothing
  // loaded, the second must not follow.
  front->showRewardADs("skiplevel");
  // Two frames give a wrongly started advertisement time to appear before its absence is checked.
  world.StepFrames(2);
  EXPECT_FALSE(Mediation().IsShowing());
  EXPECT_EQ(Count("Facebook", "RewardedAd"), 0u);
  EXPECT_FALSE(ADSDK::shared.RewardADsSuccess);
  EXPECT_TRUE(engine::Log::Contains("显示激励1"));
  EXPECT_FALSE(engine::Log::Contains("显示激励2"));
}

TEST_F(ADSDKTest, AWatchedAdvertisementPaysAndAClosedOneDoesNotAndTheNextLoadStarts) {
  int paid = 0;
  ADSDK::AddListener(std::make_shared<PaidCount>(paid));
  // Long enough for the start and one load of 0.5 s.
  world.Step(1.5);
  ASSERT_TRUE(front->IsLoadRewardedVideoComplete());
  EXPECT_TRUE(engine::Log::Contains("激励加载成功，0000000000000000"));

  // The social event is recorded inside the call, before another frame runs, and carries the
  // caller's placement name as its value.
  front->showRewardADs("double_settlement");
  const auto asked = sdk::EventLog::Find("Facebook", "RewardedAd");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].params.at("RewardedAd"), "double_settlement");
  // Two of the five seconds have run: the game is paused, but nothing has been earned.
  world.Step(2);
  EXPECT_EQ(pauses, 1);
  Mediation().CloseAd();  // before its 5 s
  world.StepFrames(2);
  EXPECT_FALSE(ADSDK::shared.RewardADsSuccess);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(resumes, 1);
  EXPECT_TRUE(Mediation().IsLoading()) << "the next advertisement loads as soon as one closes";

  // One second covers the 0.5 s load that began at the close, so the second request finds an
  // advertisement ready.
  world.Step(1);
  front->showRewardADs("skiplevel");
  // The counts checked below are totals over both advertisements: two resumes but one payout, so
  // the closed one has added nothing late.
  world.Step(5.2);  // headless, it ends by itself
  EXPECT_TRUE(ADSDK::shared.RewardADsSuccess);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(resumes, 2);
  EXPECT_FALSE(Mediation().IsShowing());
}

TEST_F(ADSDKTest, FailedLoadsAreRetriedEvery3SecondsOfGameTimeAndStandStillAtTimeScale0) {
  // A share of 1 makes every load fail, which keeps the retry cycle going.
  Mediation().SetLoadFailShare(1);
  // A cycle takes 3.5 s, so a first load at 1 s is followed by others at 4.5 s and 8 s, enough for
  // two gaps to compare.
  world.Step(11);
  const auto loads = sdk::EventLog::Find("Mediation", "load_rewarded");
  ASSERT_GE(loads.size(), 3u);
  for (size_t i = 1; i < loads.size(); ++i) {
    // 0.5 s of loading, then the 3 s wait: 210 frames at 60 per second.
    EXPECT_NEAR(loads[i].frame - loads[i - 1].frame, 210, 1);
  }
  EXPECT_TRUE(engine::Log::Contains("激励加载失败，0000000000000000,204"));

  // Unscaled, 20 s would hold five more cycles of 3.5 s, so an unchanged count shows that the
  // retry wait follows game time.
  engine::Time::SetTimeScale(0);
  const size_t before = Count("Mediation", "load_rewarded");
  world.Step(20);
  EXPECT_EQ(Count("Mediation", "load_rewarded"), before);
  engine::Time::SetTimeScale(1);
  // Four seconds exceed one whole cycle, so a new load must come wherever in the cycle the halt
  // fell.
  world.Step(4);
  EXPECT_GT(Count("Mediation", "load_rewarded"), before);
}

TEST_F(ADSDKTest, LevelEventsCarryAtLeastThreeDigits) {
  world.Step(1);  // the social service has started
  // Three digits are a minimum width: 1 is padded to 001, 100 already fits, and 1234 must not be
  // cut.
  for (auto [level, name] : {std::pair{1, "Level001"}, {100, "Level100"}, {1234, "Level1234"}}) {
    SCOPED_TRACE(name);
    // The first call takes the number and the second its text; together they must give exactly one
    // event for each service.
    ADSDK::SubmitLatestLevel(level);
    front->LogAchievedLevelEvent(ADSDK::LevelText(level));
    EXPECT_EQ(Count("AppsFlyer", name), 1u);
    const auto fb = sdk::EventLog::Find("Facebook", "fb_mobile_level_achieved");
    ASSERT_FALSE(fb.empty());
    // Social events of all three levels share one name and pile up over the loop, so the last one
    // is this turn's.
    EXPECT_EQ(fb.back().params.at("fb_level"), name);
    EXPECT_TRUE(engine::Log::Contains(std::string("AppsFlyer发送关卡进度：") + name));
    EXPECT_TRUE(engine::Log::Contains(std::string("FaceBook发送关卡进度：") + name));
  }
}

TEST_F(ADSDKTest, ThePlayTimeEventComesEvery10SecondsOfGameTime) {
  // Events fall due at about 10, 20 and 30 s; stopping at 35 s keeps clear of the fourth, whatever
  // small delay the start adds.
  world.Step(35);
  EXPECT_EQ(Count("AppsFlyer", "10 Seconds"), 3u);
  engine::Time::SetTimeScale(0);
  world.Step(30);
  EXPECT_EQ(Count("AppsFlyer", "10 Seconds"), 3u);
}

TEST_F(ADSDKTest, TheEventLogFileHoldsTheLinesOfOneLevelPlayedAndNoKey) {
  // Events recorded before the file opens are not in it, so their number is taken off in the line
  // count at the end.
  const size_t beforeOpen = sdk::EventLog::Events().size();
  sdk::EventLog::Open(world.DataDir());
  world.Step(1);
  ADSDK::SubmitLatestLevel(2);
  front->LogAchievedLevelEvent(ADSDK::LevelText(2));
  // With the second already stepped this makes 11.5 s, past the first play-time event and short of
  // the next.
  world.Step(10.5);
  std::ifstream in(world.DataDir() / sdk::EventLog::kFileName);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The lines are joined into one text so that the positions found in it also give the order of
  // the events.
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  const size_t level = all.find(R"("service":"AppsFlyer","event":"Level002","params":{})");
  const size_t fb =
      all.find(R"("event":"fb_mobile_level_achieved","params":{"_valueToSum":"0","fb_level":"Level002"})");
  const size_t playTime = all.find(R"("event":"10 Seconds")");
  ASSERT_NE(level, std::string::npos) << all;
  ASSERT_NE(fb, std::string::npos) << all;
  ASSERT_NE(playTime, std::string::npos) << all;
  EXPECT_LT(level, fb);
  EXPECT_EQ(all.find("PLACEHOLDER"), std::string::npos) << "a key reached the event log";
  // One line per event: none lost, none written twice.
  EXPECT_EQ(lines.size(), sdk::EventLog::Events().size() - beforeOpen);
}

// The fixture would already have started the services, so this test builds its own world and
// changes the settings before the start.
TEST(ADSDKSocialTest, AFailedSocialStartSuppressesOnlyTheLevelEvent) {
  engine::testing::TestWorld world;
  sdk::ServiceSettings s = services_testing::QuickSettings(sdk::ConsentRegion::DoesNotApply);
  s.socialInitSucceeds = false;
  sdk::Services::Start(s);
  ADSDK* front = world.Create("ADSDK")->AddComponent<ADSDK>();
  world.Step(2);
  EXPECT_TRUE(engine::Log::Contains("Failed to Initialize the Facebook SDK"));
  front->LogAchievedLevelEvent("Level001");
  // Two seconds have passed, so an advertisement is loaded and the request is not turned away for
  // lack of one. Its event and the experiment group's are sent although the social start failed.
  front->showRewardADs("skiplevel");
  EXPECT_TRUE(sdk::EventLog::Find("Facebook", "fb_mobile_level_achieved").empty());
  EXPECT_EQ(sdk::EventLog::Find("Facebook", "RewardedAd").size(), 1u);
  EXPECT_EQ(sdk::EventLog::Find("Facebook", "experiment_group").size(), 1u);
}

// The experiment group's label is a tester's: drawn only in debug mode, with the group it names.
TEST(ADSDKDebugLabelTest, TheExperimentGroupLabelShowsInDebugModeOnly) {
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug mode" : "a player's game");
    engine::testing::TestWorld world;
    sdk::Services::Start(services_testing::QuickSettings(sdk::ConsentRegion::DoesNotApply));
    // The mode is chosen before the front exists, so the front finds it in place when it decides
    // whether to show the label.
    DebugManager::shared.IsDebug = debug;
    engine::GameObject* label = engine::GameObject::CreateWith<engine::RectTransform>("experiment_group_Debug");
    engine::Text* text = label->AddComponent<engine::Text>();
    world.Create("ADSDK")->AddComponent<ADSDK>([&](ADSDK& a) { a.experiment_group_Debug = text; });
    world.Step(2);
    // Proves that the front got through its start; otherwise a label it had never handled could be
    // judged.
    ASSERT_TRUE(engine::Log::Contains("Max SDK"));
    EXPECT_EQ(label->ActiveSelf(), debug);
    // Searching backwards from position 0 tests for a prefix. The text is filled in both modes,
    // and only the label's visibility differs.
    EXPECT_EQ(text->GetText().rfind("experiment_group", 0), 0u);
  }
}

}  // namespace
