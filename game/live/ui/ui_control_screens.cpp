// The screens' per-frame work: the logo's fade, the menu's and the play screen's entries and exits,
// the failure screen and the finish sequence. Timed steps fire in order as UITimer passes their
// thresholds, several in one long frame if need be, each once per entry or exit.
#include <cstdint>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "game/live/state/bubble_wheel.h"
#include "game/live/state/data.h"
#include "game/live/ui/like_counter.h"
#include "game/live/ui/panel_steps.h"
#include "game/live/ui/ui_control.h"
#include "game/live/ui/ui_motion.h"
#include "game/live/ui/vibrate.h"
#include "game/shared/stored_settings.h"

using engine::Ease;
using engine::Vec3;
using namespace ui_motion;

namespace {

using panel_steps::Act;
using panel_steps::PanelStep;

float Dt() { return engine::Time::DeltaTime(); }

/// The element `Field` of the interface, for a row of a table.
template <auto Field>
constexpr panel_steps::Element Of() {
  return {[](const UIControl& c) -> engine::Component* { return (c.*Field).Get(); }};
}

constexpr float kMenuTime = 1.5f;
constexpr float kPlayEntryTime = 2.0f;
constexpr float kPlayExitTime = 1.3f;

constexpr Vec3 kOne{1, 1, 1};
constexpr Vec3 kWheelParked{kWheelParkedScale, kWheelParkedScale, 1};

constexpr PanelStep kMenuEntry[] = {
    {.at = 0.2f, .act = Act::Move, .element = Of<&UIControl::UI_Setting>(), .place = &PanelLayout::V3_Setting_In,
     .seconds = 0.5f, .ease = Ease::OutBack},
    {.at = 0.4f, .act = Act::Show, .element = Of<&UIControl::UI_Title>(), .place = &PanelLayout::V3_Title_In,
     .value = {1, 0, 0}, .seconds = 1},
    {.at = 0.4f, .act = Act::Move, .element = Of<&UIControl::UI_Book>(), .place = &PanelLayout::V3_Book_In,
     .seconds = 0.5f, .ease = Ease::OutQuart},
    {.at = 0.5f, .act = Act::Move, .element = Of<&UIControl::UI_LikeNumBG>(), .place = &PanelLayout::V3_LikeNumBG_In,
     .seconds = 0.5f, .ease = Ease::OutBack},
    {.at = 0.5f, .act = Act::Call, .call = [](UIControl&) { UiSeams::DailyRewards().ShowDailyReward(); }},
    {.at = 0.6f, .act = Act::Move, .element = Of<&UIControl::UI_ColorBtn1>(), .place = &PanelLayout::V3_ColorBtn1_In,
     .seconds = 0.5f, .ease = Ease::OutBack},
    {.at = 0.7f, .act = Act::Move, .element = Of<&UIControl::UI_ColorBtn2>(), .place = &PanelLayout::V3_ColorBtn2_In,
     .seconds = 0.5f, .ease = Ease::OutBack},
    {.at = 0.8f, .act = Act::Move, .element = Of<&UIControl::UI_ColorBtn3>(), .place = &PanelLayout::V3_ColorBtn3_In,
     .seconds = 0.5f, .ease = Ease::OutBack},
};

constexpr PanelStep kMenuExit[] = {
    {.at = 0.2f, .act = Act::Move, .element = Of<&UIControl::UI_Setting>(), .place = &PanelLayout::V3_Setting_Out,
     .seconds = 0.5f, .ease = Ease::InBack},
    {.at = 0.4f, .act = Act::Fade, .element = Of<&UIControl::UI_Title>(), .value = {0, 0, 0}, .seconds = 1},
    {.at = 0.4f, .act = Act::Move, .element = Of<&UIControl::UI_Book>(), .place = &PanelLayout::V3_Book_Out,
     .seconds = 0.5f, .ease = Ease::OutQuart},
    {.at = 0.5f, .act = Act::Move, .element = Of<&UIControl::UI_LikeNumBG>(), .place = &PanelLayout::V3_LikeNumBG_Out,
     .seconds = 0.5f, .ease = Ease::InBack},
    {.at = 0.6f, .act = Act::Move, .element = Of<&UIControl::UI_ColorBtn1>(), .place = &PanelLayout::V3_ColorBtn1_Out,
     .seconds = 0.5f, .ease = Ease::InBack},
    {.at = 0.7f, .act = Act::Move, .element = Of<&UIControl::UI_ColorBtn2>(), .place = &PanelLayout::V3_ColorBtn2_Out,
     .seconds = 0.5f, .ease = Ease::InBack},
    {.at = 0.8f, .act = Act::Move, .element = Of<&UIControl::UI_ColorBtn3>(), .place = &PanelLayout::V3_ColorBtn3_Out,
     .seconds = 0.5f, .ease = Ease::InBack},
};

constexpr PanelStep kPlayEntry[] = {
    {.at = 0.1f, .act = Act::Move, .element = Of<&UIControl::UI_Level>(), .place = &PanelLayout::V3_Level_In,
     .seconds = 0.5f, .ease = Ease::OutBack},
    {.at = 0.2f, .act = Act::Move, .element = Of<&UIControl::UI_HomeBtn>(), .place = &PanelLayout::V3_HomeBtn_In,
     .seconds = 0.5f, .ease = Ease::OutBack},
    {.at = 0.3f, .act = Act::MoveRiding, .element = Of<&UIControl::UI_ResetBtn>(), .place = &PanelLayout::V3_ResetBtn_In,
     .seconds = 0.5f, .ease = Ease::OutBack},
    {.at = 0.4f, .act = Act::Scale, .element = Of<&UIControl::UI_BigBubble>(), .value = kOne, .seconds = 1,
     .ease = Ease::OutBack},
    {.at = 0.5f, .act = Act::Call, .call = [](UIControl&) { UIControl::ShowStepWheel(true); }},
    {.at = 0.5f, .act = Act::Scale, .element = Of<&UIControl::UI_BubbleBundle>(), .value = kOne, .seconds = 0.5f},
    {.at = 0.5f, .act = Act::Turn, .element = Of<&UIControl::UI_BubbleBundle>(), .value = {0, 0, kStepAngles[0]},
     .seconds = 1},
};

constexpr PanelStep kPlayExit[] = {
    {.at = 0.2f, .act = Act::Move, .element = Of<&UIControl::UI_Level>(), .place = &PanelLayout::V3_Level_Out,
     .seconds = 0.5f, .ease = Ease::InBack},
    {.at = 0.3f, .act = Act::Move, .element = Of<&UIControl::UI_HomeBtn>(), .place = &PanelLayout::V3_HomeBtn_Out,
     .seconds = 0.5f, .ease = Ease::InBack},
    {.at = 0.4f, .act = Act::MoveRiding, .element = Of<&UIControl::UI_ResetBtn>(), .place = &PanelLayout::V3_ResetBtn_Out,
     .seconds = 0.5f, .ease = Ease::InBack},
    {.at = 0.5f, .act = Act::Scale, .element = Of<&UIControl::UI_BigBubble>(), .value = kWheelParked, .seconds = 1,
     .ease = Ease::OutBack},
    {.at = 0.6f, .act = Act::Scale, .element = Of<&UIControl::UI_BubbleBundle>(), .value = {0.8f, 0.8f, 0.4f},
     .seconds = 1},
    {.at = 0.6f, .act = Act::Turn, .element = Of<&UIControl::UI_BubbleBundle>(), .value = {0, 0, kWheelParkedAngle},
     .seconds = 1},
};

void PlayParticles(engine::GameObject* holder) {
  if (!holder) return;
  for (auto* particles : holder->GetComponentsInChildren<engine::ParticleSystem>()) particles->Play();
}

}  // namespace

void UIControl::LogoPage() {
  UITimer += Dt();
  if (UITimer <= LogoDisplayTime) return;
  if (Alpha(LOGO.Get()) > 0) {
    AddAlpha(LOGO.Get(), -2 * Dt());
    AddAlpha(LOGO_BG.Get(), -2 * Dt());
    return;
  }
  UITimer = 0;
  shared.UIWanna = shared.UIState = Screen::MainMenu;
}

void UIControl::MainMenuEnter() {
  if (UITimer >= kMenuTime) {
    // Once per entry, after every step: from now on the start button acts.
    if (MainMenu_ActionNum == panel_steps::StepCount(kMenuEntry) + 1) {
      Data::shared.isMenu = 1;
      ++MainMenu_ActionNum;
      TakeKeptStart();
    }
    return;
  }
  UITimer += Dt();
  panel_steps::RunPanelSteps(kMenuEntry, *this, UITimer, MainMenu_ActionNum);
  if (engine::Image* start = UIText_StartBtn.Get(); start && Alpha(start) < 1) {
    start->SetEnabled(true);
    Place(start, V3_StartBtn_In);
    AddAlpha(start, 2 * Dt());
  }
}

void UIControl::MainMenuLeave() {
  if (UITimer >= kMenuTime) {
    UITimer = 0;
    shared.UIState = Screen::InGame;
    return;
  }
  UITimer += Dt();
  panel_steps::RunPanelSteps(kMenuExit, *this, UITimer, MainMenu_ActionNum);
  if (engine::Image* start = UIText_StartBtn.Get()) {
    if (Alpha(start) > 0) AddAlpha(start, -2 * Dt());
    if (Alpha(start) <= 0) start->SetEnabled(false);
  }
}

void UIControl::InGameEnter() {
  if (UITimer >= kPlayEntryTime) return;
  UITimer += Dt();
  panel_steps::RunPanelSteps(kPlayEntry, *this, UITimer, InGame_ActionNum);
  if (UITimer > 0.41f && UI_BigBubble && Alpha(UI_BigBubble.Get()) < 1) {
    AddAlpha(UI_BigBubble.Get(), 2 * Dt());
    AddAlpha(UI_PreImg.Get(), 2 * Dt());
  }
  if (UITimer > 0.6f && UI_Bubble1 && Alpha(UI_Bubble1.Get()) < 1) shared.InGame_BubbleDisplay = true;
}

void UIControl::InGameLeave() {
  if (UITimer >= kPlayExitTime) {
    UITimer = 0;
    shared.UIState = shared.UIWanna;
    return;
  }
  UITimer += Dt();
  panel_steps::RunPanelSteps(kPlayExit, *this, UITimer, InGame_ActionNum);
  if (UITimer > 0.51f && Alpha(UI_BigBubble.Get()) > 0) {
    AddAlpha(UI_BigBubble.Get(), -2 * Dt());
    AddAlpha(UI_PreImg.Get(), -2 * Dt());
  }
  if (UITimer > 0.61f) shared.InGame_BubbleDisplay = false;
}

void UIControl::FailedGame() {
  if (UITimer >= 2) return;
  Enable(FailedBG.Get(), true);
  Enable(UI_BrokenFinger.Get(), true);
  Enable(UI_Ouch.Get(), true);
  UITimer += Dt();
  if (UITimer > 1.8f) {
    Move(UI_TryAgainBtn.Get(), v3_TryAgainBtn_In, 0.5f, Ease::OutBack);
    UITimer = 3;  // past the window: the screen waits for the try-again press
  }
}

bool UIControl::CountUp() {
  const int64_t left = static_cast<int64_t>(shared.FinishGame_LikeWillGet) - FinishGame_LikeNumForLevelDisplay;
  // Nothing left (a target already reached): nothing more is awarded.
  if (left <= 0) return true;
  Vibrate(engine::HapticImpact::Heavy);
  // A fiftieth of what is left, and at least one: quick at first, landing exactly on the target.
  const int step = static_cast<int>(left / 50 + 1);
  Data::shared.LikeNum = AddLikes(Data::shared.LikeNum, step);
  FinishGame_LikeNumForLevelDisplay = AddLikes(FinishGame_LikeNumForLevelDisplay, step);
  return static_cast<int64_t>(shared.FinishGame_LikeWillGet) - FinishGame_LikeNumForLevelDisplay <= 0;
}

void UIControl::FinishGame() {
  finishFrameDue_ = true;
  // Taken up here, where the finish's frame used to begin, so that it is seen in the same frame.
  if (shared.FinishGame_Doubled) {
    shared.FinishGame_Doubled = false;
    finishDoubled_ = true;
  }
  if (!finish_) finish_ = StartCoroutine(FinishGameSequence());
}

engine::Coroutine UIControl::NextFinishFrame() {
  do {
    co_await engine::NextFrame();
  } while (!finishFrameDue_);
}

bool UIControl::BeginFinishFrame() {
  finishFrameDue_ = false;
  UITimer += Dt();
  const bool doubled = finishDoubled_;
  finishDoubled_ = false;
  if (doubled) shared.FinishGame_ActionNum = 8;
  return doubled;
}

void UIControl::Celebrate() {
  engine::Image* like = UI_BigLike.Get();
  Fade(like, 1, 0.4f);
  Fade(UI_EndWord.Get(), 1, 0.4f);
  // The previous finish's celebration, if it still runs, would fight this one over the like.
  mySequence.Kill();
  mySequence = engine::Sequence::Create();
  if (like) {
    mySequence.Append(ScaleTo(like, {1.5f, 1.5f, 1.5f}, 0.4f))
        .Append(ScaleTo(like, {1.2f, 1.2f, 1}, 0.4f))
        .Append(ScaleTo(like, {1.2f, 1.2f, 1}, 0.4f))
        .Append(Fade(like, 0, 0.4f))
        .Append(ScaleTo(like, {1.2f, 1.2f, 1}, 1));
  }
  if (UI_EndWord) mySequence.Append(Fade(UI_EndWord.Get(), 0, 0.4f));
  Move(UI_LikeNumBG.Get(), V3_LikeNumBG_In, 0.5f, Ease::OutBack);
  if (engine::Canvas* c = canvas.Get()) c->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  PlayParticles(FlowerLeft.Get());
  PlayParticles(FlowerRight.Get());
  for (int i = 0; i < 5; ++i) Vibrate(engine::HapticImpact::Heavy);
}

// Each wait ends the frame's work: the next frame begins with its time and goes to the doubled ending when the doubled reward has paid out (from any
// step, as often as it pays out).
engine::Coroutine UIControl::FinishGameSequence() {
  if (BeginFinishFrame()) goto doubled;

  // 1: the white flash comes up, a step a frame once a few frames have passed; behind it the play
  // screen goes and the photo card takes its place.
  while (WhileScreen && Alpha(WhileScreen.Get()) < 1) {
    if (UITimer > 0.08f) AddAlpha(WhileScreen.Get(), 0.4f);  // per frame: as quick as the frames
    co_await NextFinishFrame();
    if (BeginFinishFrame()) goto doubled;
  }
  Place(UI_FinishBG.Get(), V3_FinishBG_In);
  InGameReady();
  BubbleReady();
  shared.FinishGame_ActionNum = 2;
  co_await NextFinishFrame();
  if (BeginFinishFrame()) goto doubled;

  // 2: the flash fades.
  while (Alpha(WhileScreen.Get()) > 0) {
    AddAlpha(WhileScreen.Get(), -Dt());
    co_await NextFinishFrame();
    if (BeginFinishFrame()) goto doubled;
  }
  shared.FinishGame_ActionNum = 3;
  co_await NextFinishFrame();
  if (BeginFinishFrame()) goto doubled;

  // 3: the celebration.
  Celebrate();
  shared.FinishGame_ActionNum = 4;
  co_await NextFinishFrame();
  if (BeginFinishFrame()) goto doubled;

  // 4: the likes count up, a frame at a time.
  while (!CountUp()) {
    co_await NextFinishFrame();
    if (BeginFinishFrame()) goto doubled;
  }
  shared.FinishGame_ActionNum = 5;
  co_await NextFinishFrame();
  if (BeginFinishFrame()) goto doubled;

  // 5: the likes are stored and the doubling is offered.
  StoredSettings::Set(stored::kLikeNum, Data::shared.LikeNum);
  if (engine::Canvas* c = canvas.Get()) c->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  Move(UI_LikeNumX2Btn.Get(), V3_LikeNumX2Btn_In, 0.5f, Ease::OutBack);
  shared.FinishGame_ActionNum = 6;
  co_await NextFinishFrame();
  if (BeginFinishFrame()) goto doubled;

  // 6: the finish screen's whole time: the next-level button never comes before 7 s after the shot.
  while (!(UITimer > 7)) {
    co_await NextFinishFrame();
    if (BeginFinishFrame()) goto doubled;
  }
  Move(UI_NextLevelBtn.Get(), V3_NextLevelBtn_In, 0.5f, Ease::OutBack);
  shared.FinishGame_ActionNum = 7;

  // 7: the next-level press stops the sequence here; the doubling goes on below.
  for (;;) {
    co_await NextFinishFrame();
    if (BeginFinishFrame()) goto doubled;
  }

doubled:
  // 8: both buttons out, even one that never came in.
  Move(UI_NextLevelBtn.Get(), V3_NextLevelBtn_Out, 0.5f, Ease::InBack);
  Move(UI_LikeNumX2Btn.Get(), V3_LikeNumX2Btn_Out, 0.5f, Ease::InBack);
  shared.FinishGame_ActionNum = 9;
  co_await NextFinishFrame();
  if (BeginFinishFrame()) goto doubled;

  // 9: the rest of the doubled likes count up.
  while (!CountUp()) {
    co_await NextFinishFrame();
    if (BeginFinishFrame()) goto doubled;
  }
  shared.FinishGame_ActionNum = 10;
  co_await NextFinishFrame();
  if (BeginFinishFrame()) goto doubled;

  // 10: stored, and on to the next level.
  StoredSettings::Set(stored::kLikeNum, Data::shared.LikeNum);
  UITimer = 0;
  AllActionNumReset();
  shared.UIState = shared.UIWanna = Screen::InGame;
  FinishPanelsOut();
  UiSeams::LevelFlow().NextLevel();
  ++shared.FinishGame_ActionNum;
}
