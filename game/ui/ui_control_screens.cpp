// The screens' per-frame work: the logo's fade, the menu's and the play screen's entries and exits,
// the failure screen and the finish sequence. Timed steps fire in order as UITimer passes their
// thresholds, several in one long frame if need be, each once per entry or exit.
#include <cstdint>
#include <span>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "game/state/bubble_wheel.h"
#include "game/state/data.h"
#include "game/ui/like_counter.h"
#include "game/ui/ui_control.h"
#include "game/ui/ui_motion.h"
#include "game/ui/vibrate.h"

using engine::Ease;
using engine::Vec3;
using namespace ui_motion;

namespace {

float Dt() { return engine::Time::DeltaTime(); }

/// Fires, in order, every step whose threshold `timer` has passed and whose predecessor has fired;
/// `next` is the number of the next step to fire (from 1).
template <class Step>
void FireSteps(std::span<const float> thresholds, float timer, int& next, Step step) {
  // The counter is raised before the step runs. With the menu's thresholds, a timer at 0.45 and
  // `next` at 1 fire steps 1 and 2 and leave `next` at 3. Once past the last step nothing fires
  // until the counter is set back to 1.
  while (next >= 1 && next <= static_cast<int>(thresholds.size()) && timer > thresholds[next - 1])
    step(next++);
}

constexpr float kMenuSteps[] = {0.2f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
// Longer than every tween the steps start: the last panel sets off at 0.8 s for 0.5 s, and the
// title's one-second fade at 0.4 s ends at about 1.4 s.
constexpr float kMenuTime = 1.5f;
constexpr float kPlayEntrySteps[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
constexpr float kPlayEntryTime = 2.0f;
constexpr float kPlayExitSteps[] = {0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
constexpr float kPlayExitTime = 1.3f;

void PlayParticles(engine::GameObject* holder) {
  if (!holder) return;
  for (auto* particles : holder->GetComponentsInChildren<engine::ParticleSystem>()) particles->Play();
}

}  // namespace

// Holds the logo for LogoDisplayTime, then fades it and its background by 2 a second, about half a
// second from full. The timer runs on through the fade and is cleared on leaving, so that the
// menu's steps are timed from 0.
void UIControl::LogoPage() {
  UITimer += Dt();
  if (UITimer <= LogoDisplayTime) return;
  if (Alpha(LOGO.Get()) > 0) {
    AddAlpha(LOGO.Get(), -2 * Dt());
    AddAlpha(LOGO_BG.Get(), -2 * Dt());
    return;
  }
  UITimer = 0;
  // Both halves of the pair change together, so the menu starts with its entry and no exit is
  // played.
  UIWanna = UIState = "MainMenu";
}

// The end time is tested before the frame's time is added, so a frame that jumps past 1.5 s still
// fires its steps, and the closing work waits for the next frame.
void UIControl::MainMenuEnter() {
  if (UITimer >= kMenuTime) {
    // Once per entry, after every step: from now on the start button acts.
    if (MainMenu_ActionNum == static_cast<int>(std::size(kMenuSteps)) + 1) {
      // The counter stands at 7 after the six steps; raising it to 8 keeps this from running again
      // while the menu stays up.
      Data::shared.isMenu = 1;
      ++MainMenu_ActionNum;
    }
    return;
  }
  UITimer += Dt();
  FireSteps(kMenuSteps, UITimer, MainMenu_ActionNum, [&](int step) {
    switch (step) {
      case 1:
        Move(UI_Setting.Get(), V3_Setting_In, 0.5f, Ease::OutBack);
        break;
      case 2:
        // The title has no parked place, so it is set down where it belongs and faded in instead
        // of moved.
        Place(UI_Title.Get(), V3_Title_In);
        Fade(UI_Title.Get(), 1, 1);
        Move(UI_Book.Get(), V3_Book_In, 0.5f, Ease::OutQuart);
        break;
      case 3:
        Move(UI_LikeNumBG.Get(), V3_LikeNumBG_In, 0.5f, Ease::OutBack);
        ui_seams::Call(DailyRewards.ShowDailyReward);
        break;
      case 4:
        Move(UI_ColorBtn1.Get(), V3_ColorBtn1_In, 0.5f, Ease::OutBack);
        break;
      case 5:
        Move(UI_ColorBtn2.Get(), V3_ColorBtn2_In, 0.5f, Ease::OutBack);
        break;
      case 6:
        Move(UI_ColorBtn3.Get(), V3_ColorBtn3_In, 0.5f, Ease::OutBack);
        break;
    }
  });
  // Outside the numbered steps: the start button brightens from the entry's first frame and is
  // full after about half a second, well before isMenu is set.
  if (engine::Image* start = UIText_StartBtn.Get(); start && Alpha(start) < 1) {
    start->SetEnabled(true);
    Place(start, V3_StartBtn_In);
    AddAlpha(start, 2 * Dt());
  }
}

// Shares the entry's thresholds and its step counter. The exit therefore needs the counter back at
// 1 and the timer at 0 when it begins: with the 8 that a finished entry leaves, no panel would
// move out.
void UIControl::MainMenuLeave() {
  if (UITimer >= kMenuTime) {
    // Without this the play entry would begin at 1.5 s or more and fire all five of its steps in
    // its first frame.
    UITimer = 0;
    UIState = "InGame";
    return;
  }
  UITimer += Dt();
  FireSteps(kMenuSteps, UITimer, MainMenu_ActionNum, [&](int step) {
    switch (step) {
      case 1:
        Move(UI_Setting.Get(), V3_Setting_Out, 0.5f, Ease::InBack);
        break;
      case 2:
        Fade(UI_Title.Get(), 0, 1);
        Move(UI_Book.Get(), V3_Book_Out, 0.5f, Ease::OutQuart);
        break;
      case 3:
        Move(UI_LikeNumBG.Get(), V3_LikeNumBG_Out, 0.5f, Ease::InBack);
        break;
      case 4:
        Move(UI_ColorBtn1.Get(), V3_ColorBtn1_Out, 0.5f, Ease::InBack);
        break;
      case 5:
        Move(UI_ColorBtn2.Get(), V3_ColorBtn2_Out, 0.5f, Ease::InBack);
        break;
      case 6:
        Move(UI_ColorBtn3.Get(), V3_ColorBtn3_Out, 0.5f, Ease::InBack);
        break;
    }
  });
  if (engine::Image* start = UIText_StartBtn.Get()) {
    if (Alpha(start) > 0) AddAlpha(start, -2 * Dt());
    if (Alpha(start) <= 0) start->SetEnabled(false);
  }
}

namespace {

// The reset button rides with the play screen, except on special levels, which cannot be replayed.
void MoveResetButton(engine::Image* reset, Vec3 to, Ease ease) {
  if (!reset) return;
  engine::GameObject* object = reset->GetGameObject();
  if (Data::shared.isSpecialLevel) {
    object->SetActive(false);
    return;
  }
  // An earlier special level may have left the object inactive, so it is switched on before it is
  // moved.
  object->SetActive(true);
  Move(reset, to, 0.5f, ease);
}

}  // namespace

// Brings in the level panel, the buttons and then the step wheel; after 2 s it does nothing more
// and the screen rests. Like the menu's entry, it relies on the timer and the counter having been
// reset.
void UIControl::InGameEnter() {
  if (UITimer >= kPlayEntryTime) return;
  UITimer += Dt();
  FireSteps(kPlayEntrySteps, UITimer, InGame_ActionNum, [&](int step) {
    switch (step) {
      case 1:
        Move(UI_Level.Get(), V3_Level_In, 0.5f, Ease::OutBack);
        break;
      case 2:
        Move(UI_HomeBtn.Get(), V3_HomeBtn_In, 0.5f, Ease::OutBack);
        break;
      case 3:
        MoveResetButton(UI_ResetBtn.Get(), V3_ResetBtn_In, Ease::OutBack);
        break;
      case 4:
        ScaleTo(UI_BigBubble.Get(), {1, 1, 1}, 1).SetEase(Ease::OutBack);
        break;
      case 5:
        InGame_BubbleDisplay = true;
        ScaleTo(UI_BubbleBundle.Get(), {1, 1, 1}, 0.5f);
        TurnTo(UI_BubbleBundle.Get(), {0, 0, kStepAngles[0]}, 1);
        break;
    }
  });
  // Just past step 4's 0.4 s, so the wheel brightens as it grows. UI_PreImg has no test of its
  // own: it follows the wheel's alpha here and in the exit.
  if (UITimer > 0.41f && UI_BigBubble && Alpha(UI_BigBubble.Get()) < 1) {
    AddAlpha(UI_BigBubble.Get(), 2 * Dt());
    AddAlpha(UI_PreImg.Get(), 2 * Dt());
  }
  // Raises the flag again should it have been cleared since step 5, until the first bubble is at
  // full alpha or the entry's 2 s are over.
  if (UITimer > 0.6f && UI_Bubble1 && Alpha(UI_Bubble1.Get()) < 1) InGame_BubbleDisplay = true;
}

void UIControl::InGameLeave() {
  if (UITimer >= kPlayExitTime) {
    UITimer = 0;
    // Play can lead to more than one screen, so the exit goes wherever UIWanna points, where the
    // menu's exit names play outright.
    UIState = UIWanna;
    return;
  }
  UITimer += Dt();
  FireSteps(kPlayExitSteps, UITimer, InGame_ActionNum, [&](int step) {
    switch (step) {
      case 1:
        Move(UI_Level.Get(), V3_Level_Out, 0.5f, Ease::InBack);
        break;
      case 2:
        Move(UI_HomeBtn.Get(), V3_HomeBtn_Out, 0.5f, Ease::InBack);
        break;
      case 3:
        MoveResetButton(UI_ResetBtn.Get(), V3_ResetBtn_Out, Ease::InBack);
        break;
      case 4:
        ScaleTo(UI_BigBubble.Get(), {kWheelParkedScale, kWheelParkedScale, 1}, 1).SetEase(Ease::OutBack);
        break;
      case 5:
        ScaleTo(UI_BubbleBundle.Get(), {0.8f, 0.8f, 0.4f}, 1);
        TurnTo(UI_BubbleBundle.Get(), {0, 0, kWheelParkedAngle}, 1);
        break;
    }
  });
  if (UITimer > 0.51f && Alpha(UI_BigBubble.Get()) > 0) {
    AddAlpha(UI_BigBubble.Get(), -2 * Dt());
    AddAlpha(UI_PreImg.Get(), -2 * Dt());
  }
  // Cleared just after step 5 has begun to shrink and turn the bundle, then on each frame until
  // the exit ends.
  if (UITimer > 0.61f) InGame_BubbleDisplay = false;
}

void UIControl::FailedGame() {
  // Tested before the time is added, so a long frame from 1.7 s to 2.4 s still brings in the
  // button.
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

// Adds the same step to the player's total and to this finish's count. With 500 to get, the first
// frame adds 500 / 50 + 1 = 11 and the next 489 / 50 + 1 = 10; below 50 left it adds 1 a frame.
// The difference is taken in 64 bits so that it cannot overflow.
bool UIControl::CountUp() {
  const int64_t left = static_cast<int64_t>(FinishGame_LikeWillGet) - FinishGame_LikeNumForLevelDisplay;
  // Nothing left (a target already reached): nothing more is awarded.
  if (left <= 0) return true;
  Vibrate(engine::HapticImpact::Heavy);
  // A fiftieth of what is left, and at least one: quick at first, landing exactly on the target.
  const int step = static_cast<int>(left / 50 + 1);
  // The total stops at int's maximum, while the count on screen goes on to its target, so the
  // sequence still ends.
  Data::shared.LikeNum = AddLikes(Data::shared.LikeNum, step);
  FinishGame_LikeNumForLevelDisplay = AddLikes(FinishGame_LikeNumForLevelDisplay, step);
  return static_cast<int64_t>(FinishGame_LikeWillGet) - FinishGame_LikeNumForLevelDisplay <= 0;
}

// A sequence of numbered steps, at most one a frame: flash up and down (1, 2), celebration (3),
// count (4), store (5), a wait for the second button (6) and rest (7). The doubled reward enters
// at 8, which sends the buttons out, counts again (9), then stores and starts the next level (10).
// Step 9 counts only what FinishGame_LikeWillGet has gained since step 4, so the target has to be
// raised first.
void UIControl::FinishGame() {
  UITimer += Dt();
  engine::Image* flash = WhileScreen.Get();
  switch (FinishGame_ActionNum) {
    case 1:
      if (Alpha(flash) < 1) {
        // From 0, three such frames reach full alpha.
        if (UITimer > 0.08f) AddAlpha(flash, 0.4f);  // per frame: the flash is as quick as the frames
        // Waits only if there is a flash to brighten; without one the step goes on at once instead
        // of waiting for an alpha that cannot rise.
        if (flash) break;
      }
      // Done while the flash is at full alpha, which hides the change from play to the finish
      // background.
      Place(UI_FinishBG.Get(), V3_FinishBG_In);
      InGameReady();
      BubbleReady();
      ++FinishGame_ActionNum;
      break;
    case 2:
      if (Alpha(flash) > 0) {
        AddAlpha(flash, -Dt());
        break;
      }
      ++FinishGame_ActionNum;
      break;
    case 3: {
      engine::Image* like = UI_BigLike.Get();
      Fade(like, 1, 0.4f);
      Fade(UI_EndWord.Get(), 1, 0.4f);
      // The previous finish's celebration, if it still runs, would fight this one over the like.
      mySequence.Kill();
      mySequence = engine::Sequence::Create();
      if (like) {
        // Appended tweens run one after another: the like grows to 1.5, settles at 1.2, holds for
        // 0.4 s and fades out by 1.6 s. The last, one-second scale only passes time, so that the
        // end word stays until 2.6 s before it fades.
        mySequence.Append(ScaleTo(like, {1.5f, 1.5f, 1.5f}, 0.4f))
            .Append(ScaleTo(like, {1.2f, 1.2f, 1}, 0.4f))
            .Append(ScaleTo(like, {1.2f, 1.2f, 1}, 0.4f))
            .Append(Fade(like, 0, 0.4f))
            .Append(ScaleTo(like, {1.2f, 1.2f, 1}, 1));
      }
      if (UI_EndWord) mySequence.Append(Fade(UI_EndWord.Get(), 0, 0.4f));
      Move(UI_LikeNumBG.Get(), V3_LikeNumBG_In, 0.5f, Ease::OutBack);
      // Only for the celebration and the first count; step 5 puts the canvas back to overlay.
      if (engine::Canvas* c = canvas.Get()) c->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
      PlayParticles(FlowerLeft.Get());
      PlayParticles(FlowerRight.Get());
      for (int i = 0; i < 5; ++i) Vibrate(engine::HapticImpact::Heavy);
      ++FinishGame_ActionNum;
      break;
    }
    case 4:
    case 9:
      if (CountUp()) ++FinishGame_ActionNum;
      break;
    case 5:
      // The count changes the total in memory on each frame; it is stored once, when the count is
      // complete, and again in step 10 after the doubled one.
      engine::Prefs::SetInt("LikeNum", Data::shared.LikeNum);
      if (engine::Canvas* c = canvas.Get()) c->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
      Move(UI_LikeNumX2Btn.Get(), V3_LikeNumX2Btn_In, 0.5f, Ease::OutBack);
      ++FinishGame_ActionNum;
      break;
    case 6:
      // The finish screen's whole time: the button never comes before 7 s after the shot.
      if (UITimer > 7) {
        Move(UI_NextLevelBtn.Get(), V3_NextLevelBtn_In, 0.5f, Ease::OutBack);
        ++FinishGame_ActionNum;
      }
      break;
    case 7:
      // Stays here until something outside this method changes the step or the screen.
      break;
    case 8:
      Move(UI_NextLevelBtn.Get(), V3_NextLevelBtn_Out, 0.5f, Ease::InBack);
      Move(UI_LikeNumX2Btn.Get(), V3_LikeNumX2Btn_Out, 0.5f, Ease::InBack);
      ++FinishGame_ActionNum;
      break;
    case 10:
      engine::Prefs::SetInt("LikeNum", Data::shared.LikeNum);
      UITimer = 0;
      AllActionNumReset();
      // Setting both halves skips any exit for the finish screen, so its panels are sent out by
      // the call below while the play entry starts from a timer of 0.
      UIState = UIWanna = "InGame";
      FinishPanelsOut();
      ui_seams::Call(LevelFlow.NextLevel);
      ++FinishGame_ActionNum;
      break;
  }
}
