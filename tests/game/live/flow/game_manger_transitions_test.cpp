// The menu return, the resume, the replay and the level skip.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/store/prefs.h"
#include "game/live/flow/animator_controll.h"
#include "game/live/state/object_data.h"
#include "game/tables/play_field.h"
#include "tests/game/live/flow/flow_field.h"

namespace {

using engine::Color;
using engine::GameObject;

// Each finger's target is probed at one pixel for this colour. Its channels are all 0 or 1, so the
// exact comparison does not depend on rounding in the target.
const Color kPainted{0, 1, 0, 1};

// Puts the level in the middle of finger 2, with traces of finger 1 still there, so each test can
// tell what a transition resets from what it must keep.
class Transitions : public flow_testing::FlowField {
 protected:
  /// Level 1 with finger 1 done (painted) and finger 2 in play, one of its pieces clipped and
  /// its nail painted.
  void PlayIntoFingerTwo() {
    // A failed ASSERT here returns from this helper only; the calling test goes on.
    Start();
    Play(1);
    manager_->NextFinger();
    world_.Step(2.1);
    ASSERT_EQ(Data::shared.FingerId, 2);
    Target(1)->SetPixel(5, 5, kPainted);
    Target(2)->SetPixel(5, 5, kPainted);
    oldShells_ = GameObject::Find("NailShell2");
    // Clipping a piece changes two things that must agree: the piece leaves the shell set, and
    // SHELLCOUNT drops from 3 to 2. The set is left with five of its six children, so a reused set
    // fails the check for fresh shells.
    oldShells_->GetTransform()->Children().front()->SetParent(GameObject::Find("NailParent")->GetTransform());
    Data::shared.SHELLCOUNT -= 1;
  }

  static std::shared_ptr<engine::RenderTexture> Target(int f) { return ObjectData::RenderTextrueRegister(f); }
  static bool Painted(int f) { return Target(f)->GetPixel(5, 5) == kPainted; }

  /// Finger 2's shell set is a fresh one: three pieces to cut (the row's count), tagged to be cut.
  void ExpectFreshShells() {
    GameObject* shells = GameObject::Find("NailShell2");
    ASSERT_TRUE(shells);
    EXPECT_FALSE(oldShells_) << "the old set went";
    const auto& pieces = shells->GetTransform()->Children();
    ASSERT_EQ(pieces.size(), 6u);
    for (size_t k = 0; k < pieces.size(); ++k) {
      EXPECT_EQ(pieces[k]->GetGameObject()->Tag(), "NailShell");
      EXPECT_EQ(pieces[k]->GetGameObject()->ActiveSelf(), k < 3);
    }
    EXPECT_EQ(Data::shared.SHELLCOUNT, 3);
  }

  // A Ref turns false once its object is destroyed. A lookup by name could not show that, because
  // the replacement is also called NailShell2.
  engine::Ref<GameObject> oldShells_;
};

TEST_F(Transitions, MenuReturnKeepsTheFingerAndResumeStartsItAgainFromClipping) {
  PlayIntoFingerTwo();
  manager_->BackToPlay();  // outside the menu: nothing loads
  world_.Step(1.5);
  EXPECT_EQ(Data::shared.FingerId, 2);
  EXPECT_TRUE(oldShells_);

  manager_->BackToMenu();
  EXPECT_EQ(Data::shared.FingerId, 2) << "the finger is kept";
  EXPECT_TRUE(Painted(1) && Painted(2)) << "and every finger's paint";
  EXPECT_FALSE(manager_->tool->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(calls_->Has("Btn_NextFinger") && calls_->Has("PlaceShotBtnOut"));
  EXPECT_FALSE(Paint::shared.canBuling);
  const engine::Animator* camera = AnimatorControll::shared.cameraAnimator.Get();
  EXPECT_TRUE(camera->GetBool("ComeBack"));
  EXPECT_EQ(camera->GetFloat("Finger"), 0);
  EXPECT_TRUE(manager_->BigHand->GetComponent<engine::Animator>()->Enabled());

  // BackToPlay acts only while this flag is up, as the call at the start of the test shows. The
  // resume takes it down again.
  Data::shared.isMenu = 1;  // as the menu's entry leaves it
  Data::shared.isFirstClick = 0;
  manager_->BackToPlay();
  EXPECT_FALSE(camera->GetBool("ComeBack"));
  EXPECT_EQ(AnimatorControll::shared.fingerAnimator->GetInteger("ComePlay"), 2);
  EXPECT_FALSE(Painted(2)) << "the finger starts again unpainted";
  EXPECT_TRUE(Painted(1)) << "the finished finger keeps its paint";
  ExpectFreshShells();
  // The resume lasts 1.2 s, and the checks at 1.1 s and 1.3 s stand on either side of it. ComePlay
  // is 2 on the hand while finger 2 returns, and the camera's is back at 0 once the resume is
  // over.
  world_.Step(1.1);
  EXPECT_FALSE(manager_->tool->GetGameObject()->ActiveSelf()) << "the camera is still coming back";
  world_.Step(0.2);
  EXPECT_TRUE(manager_->tool->GetGameObject()->ActiveSelf());
  EXPECT_EQ(manager_->tool->Position(), FingerToolFieldOf(2).start);
  EXPECT_EQ(paint_->state, Data::NAILCLIPPERS);
  EXPECT_EQ(camera->GetInteger("ComePlay"), 0);
  EXPECT_EQ(Data::shared.FingerId, 2);
  EXPECT_EQ(Data::shared.isMenu, 0);
}

TEST_F(Transitions, ReplayAfterAFailureRestoresTheFingerAlone) {
  PlayIntoFingerTwo();
  GameObject* oldNail = GameObject::Find("Nail2");
  // Holds the old nail by reference because its replacement has the same name. No frame runs
  // between RePlay and the checks, so the old parts must already be out of the name lookup when it
  // returns.
  const engine::Ref<GameObject> oldNailRef = oldNail;
  Data::shared.HP = 0;
  calls_->log.clear();
  manager_->RePlay();
  EXPECT_EQ(Data::shared.HP, 3);
  EXPECT_FALSE(oldNailRef) << "the finger's parts were replaced";
  GameObject* nail = GameObject::Find("Nail2");
  ASSERT_TRUE(nail);
  EXPECT_EQ(nail->GetTransform()->Parent()->GetGameObject()->Name(), "RingFinger");
  EXPECT_EQ(nail->Tag(), "Nail") << "replacements carry the tags play expects";
  EXPECT_EQ(GameObject::Find("RingFinger")->GetTransform()->Children().size(), 4u);
  // The new parts arrive in a holder and are moved under the existing RingFinger. A holder left
  // behind would make six children instead of five.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("BigHand").front()->GetTransform()->Children().size(), 5u)
      << "the emptied holder went";
  ExpectFreshShells();
  EXPECT_FALSE(Painted(2));
  EXPECT_TRUE(Painted(1)) << "the other fingers keep theirs";
  EXPECT_EQ(manager_->tool->Position(), FingerToolFieldOf(2).start);
  EXPECT_TRUE(calls_->Has("OffNextFinger") && calls_->Has("OffShot"));
  EXPECT_EQ(Data::shared.FingerId, 2);
}

// Two waits follow each other: one second until the level number changes, then two seconds until
// the first finger is in. Between them FingerId is 0, meaning no finger in play.
TEST_F(Transitions, TheZKeySkipsToTheNextLevelAfterASecond) {
  Start();
  Play(3);
  // The key is down for one frame and then released, so the press is seen once and cannot ask for
  // a second skip.
  engine::Input::KeyDown(engine::Key::Z);
  world_.StepFrames(1);
  engine::Input::KeyUp(engine::Key::Z);
  EXPECT_FALSE(manager_->tool->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(AnimatorControll::shared.cameraAnimator->GetBool("ComeBack"));
  world_.Step(0.9);
  EXPECT_EQ(Data::shared.LEVEL, 3);
  world_.Step(0.1);
  EXPECT_EQ(Data::shared.LEVEL, 4);
  EXPECT_EQ(Data::shared.FingerId, 0) << "the level loads and its first finger comes in";
  EXPECT_FALSE(AnimatorControll::shared.cameraAnimator->GetBool("ComeBack"));
  world_.Step(2.0);
  EXPECT_EQ(Data::shared.FingerId, 1);
  EXPECT_EQ(engine::Prefs::GetInt("Level", 1), 4);
}

// A skip asked for while a finger comes in or resumes (by the Z key, or paid by an advertisement)
// waits for it: started at once, the change's end and the skip would each place the tool and the
// hand, and the camera, the hand and the tool end up on different fingers.
enum class Under { FirstFinger, NextFinger, Resume };

struct SkipDuringChangeCase {
  const char* name;
  Under under;
  // Must be smaller than the change's length, which is 2.0 s for a finger and 1.2 s for a resume,
  // because the test steps the remainder.
  double into;  // seconds into the change
  bool key;     // the Z key (otherwise the payout's Reward_JumpLevel)
};

class SkipDuringChange : public flow_testing::FlowField,
                         public ::testing::WithParamInterface<SkipDuringChangeCase> {};

TEST_P(SkipDuringChange, WaitsAndLeavesCameraHandAndToolOnOneFinger) {
  const SkipDuringChangeCase& c = GetParam();
  Start();
  Play(3);
  // These defaults fit the first finger; the branches below replace them for the other changes.
  double length = 2.0;
  int finger = 1;
  if (c.under == Under::NextFinger) {
    manager_->NextFinger();
    finger = 2;
  } else if (c.under == Under::FirstFinger) {
    // Play has already brought finger 1 in, so the level is loaded again to have a first finger on
    // its way.
    manager_->LoadNextLevel(3);
  } else {
    // Finger 2 has to be fully in before the menu return; otherwise the resume would begin on top
    // of an unfinished finger change.
    manager_->NextFinger();
    world_.Step(2.1);
    finger = 2;
    manager_->BackToMenu();
    Data::shared.isMenu = 1;
    Data::shared.isFirstClick = 0;
    manager_->BackToPlay();
    length = 1.2;
  }
  world_.Step(c.into);
  if (c.key) {
    engine::Input::KeyDown(engine::Key::Z);
    world_.StepFrames(1);
    engine::Input::KeyUp(engine::Key::Z);
  } else {
    manager_->Reward_JumpLevel();
  }
  // Runs the change to its end. A skip that had not waited could already have moved LEVEL to 4
  // here, and one that waited has only begun its second.
  world_.Step(length - c.into);
  EXPECT_EQ(Data::shared.LEVEL, 3) << "the change ends first";
  EXPECT_EQ(Data::shared.FingerId, finger);
  // One second for the skip itself, then half a second into the next level's first finger, which
  // is why no finger is in play and the tool is hidden.
  world_.Step(1.0 + 0.5);
  EXPECT_EQ(Data::shared.LEVEL, 4) << "then the skip";
  EXPECT_EQ(Data::shared.FingerId, 0) << "its first finger coming in";
  EXPECT_FALSE(manager_->tool->GetGameObject()->ActiveSelf()) << "no tool over the change";
  EXPECT_TRUE(manager_->BigHand->GetComponent<engine::Animator>()->Enabled()) << "the hand takes the pose";
  // Together with the half second above this makes 2.1 s, just past the two seconds the first
  // finger needs.
  world_.Step(1.6);
  EXPECT_EQ(Data::shared.FingerId, 1);
  EXPECT_EQ(AnimatorControll::shared.cameraAnimator->GetFloat("Finger"), 1.0f) << "the camera";
  EXPECT_EQ(AnimatorControll::shared.fingerAnimator->GetFloat("Finger"), 1.0f) << "the hand";
  EXPECT_EQ(AnimatorControll::shared.fingerAnimator->GetInteger("ComePlay"), 0);
  engine::Transform* tool = manager_->tool.Get();
  EXPECT_TRUE(tool->GetGameObject()->ActiveSelf());
  EXPECT_EQ(tool->Position(), FingerToolFieldOf(1).start) << "the clippers";
  EXPECT_EQ(paint_->finger.Get(), GameObject::Find("LittleFinger")->GetTransform());
  EXPECT_EQ(GameObject::Find("Nail1")->Tag(), "Nail");
  // Three seconds would be enough for another skip and its first finger, so a request left in the
  // queue would show up as level 5.
  world_.Step(3.0);
  EXPECT_EQ(Data::shared.LEVEL, 4) << "and nothing more";
  EXPECT_EQ(Data::shared.FingerId, 1);
  EXPECT_EQ(tool->Position(), FingerToolFieldOf(1).start);
}

// The moments are chosen so that a skip that did not wait would end on either side of the change's
// end. Asked at 0.2 s it would end at 1.2 s, before the finger's 2.0 s; asked at 1.5 s it would
// end at 2.5 s, after it. In the resume, 0.1 s gives 1.1 s against 1.2 s, and 1.0 s gives 2.0 s.
INSTANTIATE_TEST_SUITE_P(
    Moments, SkipDuringChange,
    ::testing::Values(SkipDuringChangeCase{"ZEarlyInTheNextFinger", Under::NextFinger, 0.2, true},
                      SkipDuringChangeCase{"ZLateInTheNextFinger", Under::NextFinger, 1.5, true},
                      SkipDuringChangeCase{"PayoutLateInTheNextFinger", Under::NextFinger, 1.9, false},
                      SkipDuringChangeCase{"ZWhileTheFirstFingerComesIn", Under::FirstFinger, 1.5, true},
                      SkipDuringChangeCase{"PayoutWhileTheFirstFingerComesIn", Under::FirstFinger, 0.5, false},
                      SkipDuringChangeCase{"ZEarlyInTheResume", Under::Resume, 0.1, true},
                      SkipDuringChangeCase{"PayoutLateInTheResume", Under::Resume, 1.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// levels is how many levels are configured and from the one skipped. warned marks the cases where
// the next number has no level and play falls back to level 1.
struct SkipCase {
  const char* name;
  int levels, from;
  bool special;
  int levelAfter, storedAfter;
  bool warned;
};

class LevelSkip : public flow_testing::FlowField, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(LevelSkip, GoesOnToTheNextLevel) {
  const SkipCase& c = GetParam();
  levels_ = c.levels;
  Start();
  // A normal level is stored as reached. For a special one the store holds 1, so a special number
  // written there would be noticed.
  engine::Prefs::SetInt("Level", c.from <= kNormalLevels ? c.from : 1);
  Data::shared.isSpecialLevel = c.special;
  Play(c.from);
  // Cleared after Play, so the warning and the error count cover the skip alone.
  engine::Log::Clear();
  manager_->Reward_JumpLevel();
  world_.Step(1.0 + 2.1);
  EXPECT_EQ(Data::shared.LEVEL, c.levelAfter);
  EXPECT_EQ(Data::shared.FingerId, 1);
  EXPECT_EQ(engine::Prefs::GetInt("Level", 1), c.storedAfter);
  EXPECT_EQ(engine::Log::Contains("no level", engine::LogLevel::Warning), c.warned);
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0) << "no finger row was missed";
  // Special play carries on from 47 to 48, but falling back to level 1 must also drop the flag, or
  // level 1 would be treated as special.
  EXPECT_EQ(Data::shared.isSpecialLevel, c.special && !c.warned);
}

// With 45 levels, skipping 44 finds 45, stores it and then wraps to 1 without a warning. With 44
// levels there is no 45, so level 1 is played with a warning and the store stays at 44. Skipping
// special 50 of 50 falls back in the same way.
INSTANTIATE_TEST_SUITE_P(
    Numbers, LevelSkip,
    ::testing::Values(SkipCase{"FromFortyFourPreparesFortyFiveThenWraps", 45, 44, false, 1, 45, false},
                      SkipCase{"PastTheLastConfiguredLevelPlaysLevelOne", 44, 44, false, 1, 44, true},
                      SkipCase{"SpecialToTheNextSpecial", 50, 47, true, 48, 1, false},
                      SkipCase{"PastTheLastSpecialPlaysLevelOne", 50, 50, true, 1, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
