/*
 * Runs the level flow in a simulated world and checks what it leaves behind: the hand, finger and
 * tool in play, the judgement of whether a step is finished, the stored level number, and sound.
 * Start sets up the scene without a finger, and Play then loads a level and brings its first
 * finger in. The tests prepare cases by writing the shared statics (Data, GameManger, Paint,
 * UIControl) directly, and read calls to neighbouring parts from calls_->log, which they clear
 * first where exact contents matter. Delayed effects appear after world_.Step or StepFrames, so
 * checks placed before and after a step pin down when a change happens.
 */
#include "game/live/flow/game_manger.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/store/prefs.h"
#include "game/live/painting/nail_tip.h"
#include "game/live/state/object_data.h"
#include "game/tables/play_field.h"
#include "tests/game/live/flow/flow_field.h"

namespace {

using engine::GameObject;
using engine::Prefs;
using flow_testing::FlowField;

class GameMangerTest : public FlowField {};

TEST_F(GameMangerTest, StartUpPlacesOnlyTheHandAndAFingerComesInOnTheNextLoad) {
  Start();
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("BigHand").size(), 1u);
  EXPECT_EQ(Data::shared.FingerId, 0) << "no finger in play after start-up";
  EXPECT_EQ(Data::shared.isFirstOpen, 0);
  ASSERT_TRUE(manager_->tool) << "found before the painting hid it";
  EXPECT_FALSE(manager_->tool->GetGameObject()->ActiveSelf());

  rows_[{1, 1}] = {1, 2, 0};
  Play(1);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("BigHand").size(), 1u) << "the old hand went";
  EXPECT_EQ(Data::shared.FingerId, 1);
  EXPECT_EQ(GameObject::Find("Nail1")->Tag(), "Nail");
  EXPECT_EQ(GameObject::Find("Hand1")->Tag(), "Hand");
  EXPECT_EQ(Data::shared.SHELLCOUNT, 3);
  const auto& pieces = GameObject::Find("NailShell1")->GetTransform()->Children();
  // Pieces past SHELLCOUNT stay in the set and carry the same tag; being inactive is what takes
  // them out of play. Code that searches by tag therefore cannot use the tag alone to count the
  // pieces left to cut.
  for (size_t k = 0; k < pieces.size(); ++k) {
    EXPECT_EQ(pieces[k]->GetGameObject()->Tag(), "NailShell");
    EXPECT_EQ(pieces[k]->GetGameObject()->ActiveSelf(), k < 3) << "only the first ShellCount pieces";
  }
  EXPECT_EQ(paint_->renderTexture, ObjectData::RenderTextrueRegister(1));
  EXPECT_EQ(paint_->finger.Get(), GameObject::Find("LittleFinger")->GetTransform());
  engine::Transform* tool = manager_->tool.Get();
  EXPECT_TRUE(tool->GetGameObject()->ActiveSelf());
  EXPECT_EQ(tool->Position(), FingerToolFieldOf(1).start);
  EXPECT_EQ(tool->LocalScale(), FingerToolFieldOf(1).scale);
  EXPECT_EQ(paint_->state, Data::NAILCLIPPERS);
  // The hand's animator is off while a finger is in play. It is enabled again when the hand has to
  // move, as on the menu return.
  EXPECT_FALSE(GameManger::Instance->BigHand->GetComponent<engine::Animator>()->Enabled());
}

// Each pass brackets the two-second change: at 1.9 s the old finger number still stands and the
// tool is hidden, at 2.1 s the new finger is in. Starting from finger 1, the four passes end on
// finger 5.
TEST_F(GameMangerTest, FingersFollowOneAnotherAfterTwoSeconds) {
  Start();
  Play(1);
  for (int f = 2; f <= 5; ++f) {
    manager_->NextFinger();
    world_.Step(1.9);
    EXPECT_EQ(Data::shared.FingerId, f - 1) << "still changing";
    EXPECT_FALSE(manager_->tool->GetGameObject()->ActiveSelf());
    world_.Step(0.2);
    EXPECT_EQ(Data::shared.FingerId, f);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Nail").size(), 1u);
    EXPECT_EQ(GameObject::FindWithTag("Nail")->Name(), "Nail" + std::to_string(f));
    // The finished nail is retagged rather than destroyed. If it kept the tag Nail, the lookup by
    // tag above would return two objects and play could pick the wrong one.
    EXPECT_EQ(GameObject::Find("Nail" + std::to_string(f - 1))->Tag(), "Player");
    EXPECT_EQ(manager_->tool->Position(), FingerToolFieldOf(f).start);
  }
}

// One frame of the judge from a prepared state.
struct JudgeCase {
  // Becomes the suffix of the test's name, so it has to be unique, not empty, and made of letters,
  // digits or underscores.
  const char* name;
  // index is the layer being worked on, counted from 1, and it equals maxLayer on the last layer.
  // Finger 5 is the thumb, whose finish offers the shot instead of the next finger.
  int maxLayer, index, finger;
  // count is the number of cells worked and timer the seconds spent. Which of them decides depends
  // on the layer: nine cells on the first, six seconds on a middle one, and both two cells and six
  // seconds on a last layer above the first.
  float count, timer;
  // True means no decal is outstanding. False makes a qualifying last layer ask for the decal
  // before it offers the finish.
  bool isDecal;
  std::vector<std::string> calls;  // besides the level banner
  bool tip, nextStep, limited;     // the tip raised, a step may be accepted, the clamp ran
};

class StepJudge : public FlowField, public ::testing::WithParamInterface<JudgeCase> {};

// The state is written after Start, so start-up cannot overwrite it, and a single frame then runs
// so that exactly one judgement is seen.
TEST_P(StepJudge, OneFrame) {
  const JudgeCase& c = GetParam();
  Start();
  calls_->log.clear();
  manager_->maxLayer = c.maxLayer;
  GameManger::shared.index = c.index;
  Data::shared.FingerId = c.finger;
  GameManger::shared.isDecal = c.isDecal;
  manager_->timer = c.timer;
  paint_->Count = c.count;
  UIControl::shared.InGame_NextStepTips = false;
  manager_->isNextStep = false;
  engine::Transform* tool = manager_->tool.Get();
  // An x of 100 lies beyond the finger's field. If the clamp runs it pulls x back to maxX, and if
  // the frame skips the clamp the 100 survives, so the position alone tells which happened.
  tool->SetPosition({100, 7, 100});
  world_.StepFrames(1);

  EXPECT_EQ(calls_->log, c.calls);
  EXPECT_EQ(tool->Position().x, c.limited ? FingerToolFieldOf(c.finger).maxX : 100) << "the clamp ran";
  EXPECT_EQ(UIControl::shared.InGame_NextStepTips, c.tip);
  EXPECT_EQ(manager_->isNextStep, c.nextStep);
  // The expected value is derived from the other columns instead of having its own.
  // SingleLayerFingerDecalFirst has isDecal false, limited false and no calls, which gives true;
  // rows with isDecal true give false.
  EXPECT_EQ(GameManger::shared.isNeedDecal, !c.isDecal && !c.limited && c.calls.empty()) << "the decal step is due";
}

// Timers sit just below their limits because the judged frame adds its own time before the
// outcome: 2.99 gets past three seconds and 2.9 does not, and 5.99 and 5.9 do the same around six.
// The finished single-layer thumb is the one row where a finish offer comes with isNextStep set
// and the clamp skipped; the other finish offers leave the clamp running.
INSTANTIATE_TEST_SUITE_P(
    Table, StepJudge,
    ::testing::Values(
        JudgeCase{"ThumbSingleLayerNeedsThreeSeconds", 1, 1, 5, 9, 2.9f, true, {}, false, false, true},
        JudgeCase{"ThumbSingleLayerDone", 1, 1, 5, 9, 2.99f, true, {"CanBeShot"}, false, true, false},
        JudgeCase{"ThumbSingleLayerNeedsNineCells", 1, 1, 5, 8, 9, true, {}, false, false, true},
        JudgeCase{"SingleLayerFingerDone", 1, 1, 2, 9, 0, true, {"CanBeNextFinger"}, false, false, true},
        JudgeCase{"SingleLayerFingerDecalFirst", 1, 1, 2, 9, 0, false, {}, true, true, false},
        JudgeCase{"FirstOfSeveralLayers", 3, 1, 3, 9, 0, true, {}, true, true, true},
        JudgeCase{"FirstOfSeveralLayersEightCells", 3, 1, 3, 8, 0, true, {}, false, false, true},
        JudgeCase{"MiddleLayerAfterSixSeconds", 3, 2, 3, 0, 5.99f, true, {}, true, true, true},
        JudgeCase{"MiddleLayerBeforeSixSeconds", 3, 2, 3, 0, 5.9f, true, {}, false, false, true},
        JudgeCase{"LastLayerTwoCells", 2, 2, 3, 2, 6, true, {"CanBeNextFinger"}, false, false, true},
        JudgeCase{"LastLayerOneCell", 2, 2, 3, 1, 6, true, {}, false, false, true},
        JudgeCase{"LastLayerThumb", 3, 3, 5, 2, 6, true, {"CanBeShot"}, false, false, true},
        JudgeCase{"LastLayerDecalFirst", 2, 2, 4, 2, 6, false, {}, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameMangerTest, TheStepAdvanceFinishesTheLayerAndLoadsTheNext) {
  rows_[{1, 1}] = {2, 3, 1};
  Start();
  Play(1);
  auto design = std::make_shared<engine::Texture2D>(4, 4);
  // The name carries level 1, finger 1 and layer 2. It has to be registered before the step
  // advances, because loading layer 2 looks it up and hands it to the brush material.
  engine::Resources::Add<engine::Texture2D>("icon/0/L1_F1_T2", design);
  EXPECT_EQ(UIControl::shared.InGame_SumStep, 4) << "clipping, two layers and the decal";

  // Advancing is guarded by the offer: until a judged frame has raised the tip, the call leaves
  // index where it is.
  manager_->LoadNextStype();
  EXPECT_EQ(GameManger::shared.index, 1) << "nothing offered, nothing taken";
  // One cell is marked so that the later check for zero marked cells proves a reset. Count is set
  // separately because it is the value the judge compares, and nine meets the first layer's limit.
  Paint::shared.Area[1][1] = 1;
  paint_->Count = 9;
  world_.StepFrames(1);
  ASSERT_TRUE(UIControl::shared.InGame_NextStepTips);
  calls_->log.clear();
  manager_->LoadNextStype();
  EXPECT_EQ(GameManger::shared.index, 2);
  EXPECT_EQ(calls_->log, std::vector<std::string>{"NextStpe 3 2"});
  EXPECT_EQ(Paint::MarkedCells(), 0);
  EXPECT_EQ(paint_->Count, 0);
  EXPECT_TRUE(NailTip::shared.isRun);
  EXPECT_FALSE(UIControl::shared.InGame_NextStepTips);
  EXPECT_EQ(manager_->brushMat->GetTexture("_BGTex"), design);
  EXPECT_EQ(paint_->state, Data::NAILCLIPPERS) << "the tool reset";

  // The last layer qualifies: the decal comes before the finish offer.
  world_.Step(6.0);
  // Set after the six-second wait, since the advance put Count back to 0. Two cells are enough on
  // the last layer, and the row's decal is still outstanding, so the judge asks for it.
  paint_->Count = 2;
  world_.StepFrames(1);
  EXPECT_TRUE(GameManger::shared.isNeedDecal);
  EXPECT_FALSE(calls_->Has("CanBeNextFinger"));
  // The same call that loaded layer 2 now opens the decal, because isNeedDecal is set. The decal
  // is not a layer, so index stays at 2.
  manager_->LoadNextStype();
  EXPECT_TRUE(Decal::shared.isShow) << "the treasure shows";
  EXPECT_FALSE(Paint::shared.canCrave);
  EXPECT_EQ(GameManger::shared.index, 2);
}

// level is the number being played and stored the progress kept in Prefs. They differ when an old
// level is replayed or a special level is open.
struct LevelCase {
  const char* name;
  int level, stored;
  bool special;
  int levelAfter, storedAfter;
  // Use an empty string, not null, for no report: the test reads the first character to choose its
  // branch.
  const char* report;  // the analytics name, or empty
};

class LevelNumbers : public FlowField, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelNumbers, NextLevel) {
  const LevelCase& c = GetParam();
  levels_ = 50;
  Start();
  Prefs::SetInt("Level", c.stored);
  Data::shared.LEVEL = c.level;
  Data::shared.isSpecialLevel = c.special;
  calls_->log.clear();
  manager_->NextLevel();
  EXPECT_EQ(Data::shared.LEVEL, c.levelAfter);
  EXPECT_EQ(Prefs::GetInt("Level", 1), c.storedAfter);
  EXPECT_FALSE(Data::shared.isSpecialLevel);
  if (*c.report) {
    EXPECT_TRUE(calls_->Has("SubmitLatestLevel " + std::to_string(c.levelAfter)));
    EXPECT_TRUE(calls_->Has(std::string("LogAchievedLevelEvent ") + c.report));
  } else {
    EXPECT_TRUE(calls_->Has("BackToMenuInEnd"));
    EXPECT_TRUE(calls_->Has("Btn_NextFinger")) << "and the menu return";
    EXPECT_EQ(Data::shared.isFirstClick, 1);
  }
}

// Finishing 44 stores 45 but plays 1, since 45 lies past the normal levels. Finishing 5 with 20
// stored plays 6 and leaves 20, because progress does not go down. A special level ignores its own
// number: 48 with 45 stored goes back to 45, which again wraps to 1.
INSTANTIATE_TEST_SUITE_P(
    Rules, LevelNumbers,
    ::testing::Values(LevelCase{"OnePastTheStored", 7, 7, false, 8, 8, "Level008"},
                      LevelCase{"StoredBeforeTheWrap", 44, 44, false, 1, 45, "Level001"},
                      LevelCase{"ReplayedLevelNotStored", 5, 20, false, 6, 20, "Level006"},
                      LevelCase{"SpecialReturnsToTheStored", 48, 45, true, 1, 45, ""},
                      LevelCase{"SpecialLeavesTheStoredAlone", 49, 12, true, 12, 12, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Restarts around the wrap past the last normal level. "Level" keeps its meaning (the highest
// reached: 45 once level 44 is done), and a later round's place survives a restart beside it.
struct RestartCase {
  const char* name;
  int stored;      // "Level" before the first start
  int roundLevel;  // "LevelAfterWrap" before it, or 0 for none (a store written before the key)
  int startsAt;
  int finished;    // levels finished in that run
  bool theme;      // and then a theme level played and finished
  // startsAfter is the level after the second restart, and storedAfter is "Level" at that point,
  // which stays at 45 through later rounds.
  int startsAfter, storedAfter;
};

class Restarts : public FlowField, public ::testing::WithParamInterface<RestartCase> {
 protected:
  /// A new run on the same store: the blackboard loaded at creation, the start-up's load (the hand
  /// only), then the start button's.
  void Restart() {
    // Clears the blackboard's statics but leaves Prefs alone, so the Data component created next
    // takes its level from what the previous run saved. In the other order the reset would wipe
    // the freshly loaded values.
    Data::ResetClassState();
    world_.Create("state")->AddComponent<Data>();
    manager_->LoadNextLevel(Data::shared.LEVEL);
    // BackToPlay does nothing outside the menu, so the flag has to be up before the call.
    Data::shared.isMenu = 1;
    manager_->BackToPlay();
  }
};

TEST_P(Restarts, AcrossTheWrap) {
  const RestartCase& c = GetParam();
  levels_ = 50;
  Start();
  Prefs::SetInt("Level", c.stored);
  // For 0 the key is not written at all, which is the state of an older store. Writing a 0 would
  // test something else.
  if (c.roundLevel) Prefs::SetInt("LevelAfterWrap", c.roundLevel);
  Restart();
  EXPECT_EQ(Data::shared.LEVEL, c.startsAt) << "the first start";
  for (int k = 0; k < c.finished; ++k) manager_->NextLevel();
  if (c.theme) {
    const int before = Data::shared.LEVEL;
    // The special flag goes up before level 47 is loaded; without it 47 would count as past the
    // last normal level and wrap.
    Data::shared.isSpecialLevel = true;
    Data::shared.LEVEL = 47;
    manager_->LoadNextLevel(47);
    manager_->NextLevel();
    EXPECT_EQ(Data::shared.LEVEL, before) << "the theme level returns to the round's level";
  }
  Restart();
  EXPECT_EQ(Data::shared.LEVEL, c.startsAfter) << "the next start";
  EXPECT_EQ(GameManger::LevelBanner(), "Level " + std::to_string(c.startsAfter));
  EXPECT_EQ(Prefs::GetInt("Level", 1), c.storedAfter);
}

// In the second round only the round's own place moves: from 43, two finishes go to 44 and then 1,
// while "Level" stays 45. A stored 12 has not reached the wrap, so the round level 30 is ignored
// and one finish gives 13. A round level of 99 is outside the normal levels, so the round begins
// at 1.
INSTANTIATE_TEST_SUITE_P(
    Runs, Restarts,
    ::testing::Values(
        RestartCase{"TheFirstRoundAsBefore", 7, 0, 7, 2, false, 9, 9},
        RestartCase{"FinishingTheLastStoresPastItAndTheNextStartPlaysOne", 44, 0, 44, 1, false, 1, 45},
        RestartCase{"AStoreFromBeforeBeginsTheSecondRoundAtOneAndKeepsItsProgress", 45, 0, 1, 3, false, 4, 45},
        RestartCase{"TheSecondRoundGoesOnWhereItWas", 45, 20, 20, 1, false, 21, 45},
        RestartCase{"AThemeLevelInTheSecondRoundReturnsToIt", 45, 20, 20, 1, true, 21, 45},
        RestartCase{"TheSecondRoundWrapsAgainToOne", 45, 43, 43, 2, false, 1, 45},
        RestartCase{"ARoundLevelIsNotReadBeforeTheWrap", 12, 30, 12, 1, false, 13, 13},
        RestartCase{"AnImpossibleRoundLevelBeginsTheRoundAtOne", 45, 99, 1, 0, false, 1, 45}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameMangerTest, SpecialLevelsAreNotStoredWhenLoaded) {
  levels_ = 50;
  Start();
  Prefs::SetInt("Level", 9);
  Data::shared.isSpecialLevel = true;
  Data::shared.LEVEL = 47;
  manager_->LoadNextLevel(47);
  EXPECT_EQ(Prefs::GetInt("Level", 1), 9);
  EXPECT_EQ(Data::shared.LEVEL, 47) << "no wrap for a special level";
  // The plate names the theme level as the book does: with 44 normal levels, 47 is the third of
  // the first theme.
  LoadAndParseXML::shared.count = {44, 6, 6, 6, 6};
  EXPECT_EQ(GameManger::LevelBanner(), "Halloween 3");
}

TEST_F(GameMangerTest, SoundOffSilencesMusicAndOneShots) {
  Start();
  auto clip = std::make_shared<engine::AudioClip>(std::vector<int16_t>(4800, 100), 1, 48000);
  music_->SetClip(clip);
  // The setting and the notification are separate steps. One-shots follow the setting when they
  // are played, while music already set up is started or stopped by OnSoundSettingChanged.
  Data::Setting_Sound(true);
  manager_->OnSoundSettingChanged(true);
  EXPECT_TRUE(music_->IsPlaying());
  manager_->PauseBgm();
  manager_->ResumeBgm();
  EXPECT_TRUE(music_->IsPlaying()) << "resumed";

  Data::Setting_Sound(false);
  manager_->OnSoundSettingChanged(false);
  EXPECT_FALSE(music_->IsPlaying());
  engine::Audio::ClearPlayed();
  manager_->ResumeBgm();
  manager_->PlayOnceClip(clip);
  EXPECT_FALSE(music_->IsPlaying());
  EXPECT_TRUE(engine::Audio::Played().empty());

  Data::Setting_Sound(true);
  manager_->PlayOnceClip(clip);
  ASSERT_EQ(engine::Audio::Played().size(), 1u);
  EXPECT_TRUE(engine::Audio::Played()[0].oneShot);
}

TEST_F(GameMangerTest, ALevelWithoutRowsPlaysLevelOneAndAnEmptyConfigurationStaysInTheMenu) {
  levels_ = 10;
  Start();
  engine::Log::Clear();
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Set again on each pass because the fallback has put LEVEL back to 1. The second pass shows
    // that a repeated miss adds no second log line.
    Data::shared.LEVEL = 30;
    manager_->LoadNextLevel(30);
    EXPECT_EQ(Data::shared.LEVEL, 1);
    world_.Step(2.0);
    EXPECT_EQ(Data::shared.FingerId, 1) << "level 1's first finger";
  }
  int lines = 0;
  for (const auto& e : engine::Log::Entries()) lines += e.text.find("level 30 finger 1") != std::string::npos;
  EXPECT_EQ(lines, 1) << "logged once with the level and the finger";

  LoadAndParseXML::ResetClassState();  // as a start with an empty configuration finds it
  LoadAndParseXML::LoadConfigText("");
  EXPECT_TRUE(engine::Log::Contains("关卡数据为空", engine::LogLevel::Error));
  // Zeroed so that a finger coming in would show, and the 2.5 s wait is longer than the two
  // seconds a finger takes.
  Data::shared.FingerId = 0;
  manager_->LoadNextLevel(1);
  world_.Step(2.5);
  EXPECT_EQ(Data::shared.FingerId, 0) << "nothing loaded";
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("BigHand").size(), 1u) << "the last hand stays";
}

// The checks at 4.9 s and 5.1 s bracket the delay. No level is played first, so the report depends
// on start-up alone, and the LogLevel1 flag in Prefs records that it was sent.
TEST_F(GameMangerTest, FirstReportAfterFiveSecondsOncePerInstall) {
  Start();
  world_.Step(4.9);
  EXPECT_FALSE(calls_->Has("SubmitLatestLevel 1"));
  world_.Step(0.2);
  EXPECT_TRUE(calls_->Has("SubmitLatestLevel 1") && calls_->Has("LogAchievedLevelEvent Level001"));
  EXPECT_EQ(Prefs::GetInt("LogLevel1", 0), 1);
}

}  // namespace
