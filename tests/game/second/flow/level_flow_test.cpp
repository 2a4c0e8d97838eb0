// The level flow's phases: each operation acts only in the phase it belongs to, and in any other
// is ignored (a start with its one warning line, the others without a word), and the flow then
// goes on as it would have without it: a level being opened still starts, a finish still ends
// once, a failure shown stays shown.
#include "game/second/flow/level_flow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/texture2d.h"
#include "engine/resources/package_writer.h"
#include "engine/resources/resources.h"
#include "engine/store/prefs.h"
#include "game/second/hand/paint_asset_bundle_mananger.h"
#include "game/second/progress/book_pic_manager.h"
#include "game/second/progress/data_manager.h"
#include "game/second/views/small_views.h"
#include "game/services/adsdk.h"
#include "game/tables/level_assets.h"
#include "sdk/services.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;
using Phase = LevelFlow::Phase;

enum class Op { Start, Finish, Fail, Retry };

const char* OpName(Op op) {
  switch (op) {
    case Op::Start: return "Start";
    case Op::Finish: return "Finish";
    case Op::Fail: return "Fail";
    case Op::Retry: return "Retry";
  }
  return "";
}

const char* PhaseName(Phase p) {
  switch (p) {
    case Phase::Home: return "Home";
    case Phase::Opening: return "Opening";
    case Phase::Playing: return "Playing";
    case Phase::Failed: return "Failed";
    case Phase::Finishing: return "Finishing";
  }
  return "";
}

struct GuardCase {
  Phase phase;  // where the flow is when the operation comes
  Op op;
  Phase after;    // the phase at once
  Phase settled;  // once opening and finishing have run their course
  int finished;   // levels finished by then
  int level;      // the level the flow names by then
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << OpName(c.op) << "In" << PhaseName(c.phase); }

class LevelFlowGuards : public ::testing::TestWithParam<GuardCase> {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(world.DataDir());
    sdk::Services::Start(sdk::ServiceSettings::Placeholders());
    DataManager::Instance().Init();
    for (int level : {1, 2}) WriteLevel(frontend2::LevelPackageName(1, level));
    world.Create("PaintAssetBundle")->AddComponent<PaintAssetBundleMananger>()->Init();
    fail = world.Create("FailView")->AddComponent<FailView>();
    fail->Init();
    flow = world.Create("LevelFlow")->AddComponent<LevelFlow>();
  }

  // A package every finger can start: layer 1 of each.
  void WriteLevel(const std::string& name) {
    engine::PackageWriter w;
    const auto png = engine::Texture2D(8, 8).EncodeToPng();
    for (int f = 1; f <= 5; ++f) {
      const std::string entry = "nail" + std::to_string(f) + "_1";
      w.Add(entry, "texture", entry + ".png", png);
    }
    std::string error;
    const std::vector<uint8_t> bytes = w.Finish(error);
    ASSERT_TRUE(error.empty()) << error;
    fs::create_directories(world.DataDir() / "assets");
    std::ofstream(world.DataDir() / "assets" / (name + ".u3d"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  bool Settle() {
    return world.StepUntil([this] { return flow->CurrentPhase() != Phase::Opening && flow->CurrentPhase() != Phase::Finishing; });
  }

  // Brings the flow to `phase` with normal level 1.
  void Reach(Phase phase) {
    if (phase == Phase::Home) return;
    flow->StartLevel(1, 1);
    ASSERT_EQ(flow->CurrentPhase(), Phase::Opening) << "the package opens over frames";
    if (phase == Phase::Opening) return;
    ASSERT_TRUE(Settle());
    ASSERT_EQ(flow->CurrentPhase(), Phase::Playing);
    if (phase == Phase::Failed) flow->ShowClipperFailed();
    if (phase == Phase::Finishing) flow->FinishLevel();
    ASSERT_EQ(flow->CurrentPhase(), phase);
  }

  void Run(Op op) {
    switch (op) {
      case Op::Start: flow->StartLevel(1, 2); break;
      case Op::Finish: flow->FinishLevel(); break;
      case Op::Fail: flow->ShowClipperFailed(); break;
      case Op::Retry: flow->RetryFinger(); break;
    }
  }

  engine::testing::TestWorld world;
  LevelFlow* flow = nullptr;
  FailView* fail = nullptr;
};

TEST_P(LevelFlowGuards, AnOperationOutOfItsPhaseIsIgnored) {
  const GuardCase& k = GetParam();
  Reach(k.phase);
  if (HasFatalFailure()) return;
  const bool belongs = k.after != k.phase;
  const bool failShown = fail->GetGameObject()->ActiveSelf();
  const size_t lines = engine::Log::Entries().size();
  Run(k.op);
  EXPECT_EQ(flow->CurrentPhase(), k.after);
  const auto& entries = engine::Log::Entries();
  if (!belongs) {
    // Ignored at once, and not a line more than the start's warning.
    const size_t warned = k.op == Op::Start ? 1 : 0;
    ASSERT_EQ(entries.size(), lines + warned);
    if (warned) {
      EXPECT_EQ(entries.back().level, engine::LogLevel::Warning);
      EXPECT_EQ(entries.back().text, "Level flow: level 2 asked for while another is under way; ignored");
    }
    EXPECT_EQ(fail->GetGameObject()->ActiveSelf(), failShown) << "the failure view is left as it was";
  }
  ASSERT_TRUE(Settle());
  EXPECT_EQ(flow->CurrentPhase(), k.settled);
  EXPECT_EQ(flow->LevelsFinished(), k.finished);
  EXPECT_EQ(flow->LevelIndex(), k.level);
  // The failure view hides itself on its button; the flow only shows it.
  EXPECT_EQ(fail->GetGameObject()->ActiveSelf(), k.phase == Phase::Failed || k.after == Phase::Failed);
}

// The first of each block is the operation where it belongs, to show what acting looks like.
INSTANTIATE_TEST_SUITE_P(
    Phases, LevelFlowGuards,
    ::testing::Values(
        GuardCase{Phase::Home, Op::Start, Phase::Opening, Phase::Playing, 0, 2},
        GuardCase{Phase::Opening, Op::Start, Phase::Opening, Phase::Playing, 0, 1},
        GuardCase{Phase::Playing, Op::Start, Phase::Playing, Phase::Playing, 0, 1},
        GuardCase{Phase::Failed, Op::Start, Phase::Failed, Phase::Failed, 0, 1},
        GuardCase{Phase::Finishing, Op::Start, Phase::Finishing, Phase::Home, 1, 1},

        GuardCase{Phase::Playing, Op::Finish, Phase::Finishing, Phase::Home, 1, 1},
        GuardCase{Phase::Home, Op::Finish, Phase::Home, Phase::Home, 0, 1},
        GuardCase{Phase::Opening, Op::Finish, Phase::Opening, Phase::Playing, 0, 1},
        GuardCase{Phase::Failed, Op::Finish, Phase::Failed, Phase::Failed, 0, 1},
        GuardCase{Phase::Finishing, Op::Finish, Phase::Finishing, Phase::Home, 1, 1},

        GuardCase{Phase::Playing, Op::Fail, Phase::Failed, Phase::Failed, 0, 1},
        GuardCase{Phase::Home, Op::Fail, Phase::Home, Phase::Home, 0, 1},
        GuardCase{Phase::Opening, Op::Fail, Phase::Opening, Phase::Playing, 0, 1},
        GuardCase{Phase::Failed, Op::Fail, Phase::Failed, Phase::Failed, 0, 1},
        GuardCase{Phase::Finishing, Op::Fail, Phase::Finishing, Phase::Home, 1, 1},

        GuardCase{Phase::Failed, Op::Retry, Phase::Playing, Phase::Playing, 0, 1},
        GuardCase{Phase::Home, Op::Retry, Phase::Home, Phase::Home, 0, 1},
        GuardCase{Phase::Opening, Op::Retry, Phase::Opening, Phase::Playing, 0, 1},
        GuardCase{Phase::Playing, Op::Retry, Phase::Playing, Phase::Playing, 0, 1},
        GuardCase{Phase::Finishing, Op::Retry, Phase::Finishing, Phase::Home, 1, 1}),
    [](const auto& info) {
      return std::string(OpName(info.param.op)) + "In" + PhaseName(info.param.phase);
    });

// A skip is paid while its advertisement is still on screen; the photo of the level is taken once
// the player has closed it, so it shows the nails and not the advertisement.
class LevelFlowPhoto : public LevelFlowGuards {};

TEST_F(LevelFlowPhoto, AFinishWithAnAdvertisementUpPhotographsOnlyOnceItIsGone) {
  Reach(Phase::Playing);
  if (HasFatalFailure()) return;
  ADSDK::shared.AdOnScreen = true;
  flow->FinishLevel();
  world.Step(1.0);
  EXPECT_EQ(flow->LastPhoto(), nullptr) << "nothing taken under the advertisement";
  EXPECT_EQ(flow->LevelsFinished(), 0);
  ADSDK::shared.AdOnScreen = false;
  ASSERT_TRUE(Settle());
  EXPECT_NE(flow->LastPhoto(), nullptr);
  EXPECT_EQ(flow->LevelsFinished(), 1);
}

// What the home screen's start plays: its offer caught up with what was played or unlocked
// meanwhile, and, when the level after a spent offer opens only by an advertisement, that
// advertisement first with the last open level the other choice.
struct HomeCase {
  const char* name;
  int unlock;               // LevelUnlock before
  int stars;                // decides the star groups in the collection
  std::vector<int> extra;   // normal levels an advertisement unlocked
  std::vector<int> played;  // normal levels recorded as played
  int levelType, levelIndex;  // what the start view holds
  HomeChoice expected;
  int unlockAfter;
};

TEST(LevelFlowHome, TheStartPlaysTheOfferOrOffersTheUnlockBeforeIt) {
  const HomeCase cases[] = {
      {"AnUnplayedOfferIsPlayed", 5, 0, {}, {1, 2, 3, 4}, 1, 5, {1, 5, 0}, 5},
      {"FromAFreshStoreLevelNineIsNotReplayed", 9, 27, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, 9, {1, 9, 10}, 9},
      {"InTheNextGroupToo", 21, 60, {}, {13, 14, 15, 16, 17, 18, 19, 20, 21}, 1, 21, {1, 21, 22}, 21},
      {"ALevelUnlockedMeanwhileIsPlayed", 9, 27, {10}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, 9, {1, 10, 0}, 10},
      {"ALevelWaitingForStarsIsNoAdvertisement", 12, 10, {10, 11, 12}, {9, 10, 11, 12}, 1, 12, {1, 12, 0}, 12},
      {"AllUnlockedPlaysTheDrawnLevel", 85, 280, {}, {}, 1, 37, {1, 37, 0}, 85},
      {"ASpecialLevelPlaysAsItIs", 9, 27, {}, {9}, 2, 3, {2, 3, 0}, 9},
  };
  for (const HomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TestWorld world;
    sdk::Services::Start(sdk::ServiceSettings::Placeholders());
    engine::Prefs::SetInt("LevelUnlock", c.unlock);
    engine::Prefs::SetInt("Star", c.stars);
    DataManager::Instance().Init();
    for (int level : c.extra) BookPicManager::Instance().AddNormalNoPlayIndex(level);
    for (int level : c.played) BookPicManager::Instance().AddNormalHasPlayIndex(level, 3);
    LevelFlow* flow = world.Create("LevelFlow")->AddComponent<LevelFlow>();
    const HomeChoice got = flow->ChooseHomeLevel(c.levelType, c.levelIndex);
    EXPECT_EQ(got.levelType, c.expected.levelType);
    EXPECT_EQ(got.levelIndex, c.expected.levelIndex);
    EXPECT_EQ(got.adUnlock, c.expected.adUnlock);
    EXPECT_EQ(DataManager::Instance().LevelUnlock(), c.unlockAfter);
    EXPECT_EQ(flow->CurrentPhase(), Phase::Home) << "a choice starts nothing";
  }
}

}  // namespace
