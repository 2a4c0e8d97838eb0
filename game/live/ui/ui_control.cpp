/*
 * Runs the interface as a state machine: button handlers and play's calls change the shared screen
 * pair, and Update reads it each frame to choose the one screen function to run. Handlers check
 * the pair first, so a press that arrives on the wrong screen or during a transition changes no
 * screen. A transition also needs the timer set to 0 and AllActionNumReset called, since entries
 * and exits are driven by that time and those step numbers. Presses that must also move the level
 * controller go through Pressed, which reports whether the screens really changed.
 */
#include "game/live/ui/ui_control.h"

#include <array>
#include <ostream>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/live/state/bubble_wheel.h"
#include "game/live/rewards/level_names.h"
#include "game/live/state/data.h"
#include "game/live/ui/like_counter.h"
#include "game/live/ui/ui_motion.h"
#include "game/shared/currency.h"
#include "game/shared/stored_settings.h"
#include "game/tables/play_field.h"

using engine::Ease;
using namespace ui_motion;

namespace {
const engine::StaticReset kReset("UIControl", [] { UIControl::ResetClassState(); });
const engine::StaticReset kSeamsReset("UiSeams", [] { UiSeams::ResetClassState(); });
}  // namespace

void UIControl::ResetClassState() {
  Instance = {};
  shared = {};
}

std::string_view UIControl::ScreenName(Screen screen) {
  switch (screen) {
    case Screen::LogoPage:
      return "LogoPage";
    case Screen::MainMenu:
      return "MainMenu";
    case Screen::InGame:
      return "InGame";
    case Screen::FailedGame:
      return "FailedGame";
    case Screen::FinishGame:
      return "FinishGame";
  }
  return "?";
}

std::ostream& operator<<(std::ostream& out, UIControl::Screen screen) {
  return out << UIControl::ScreenName(screen);
}

void UIControl::DoubleTheFinish() {
  shared.FinishGame_LikeWillGet = currency::Doubled(shared.FinishGame_LikeWillGet);
  shared.FinishGame_ActionNum = 8;
  shared.FinishGame_Doubled = true;
}

void UIControl::PayTheDoubling(int finish, int likes) {
  // Both tests are needed: the count stays the same after its finish is left, and the screen may
  // already show a later finish. Asked on finish 3 and paid during finish 4, the likes go to the
  // stored total and finish 4 keeps its own award.
  if (finish == shared.FinishGame_Count && shared.UIState == Screen::FinishGame) {
    DoubleTheFinish();
    return;
  }
  Data::shared.LikeNum = AddLikes(Data::shared.LikeNum, likes);
  StoredSettings::Set(stored::kLikeNum, Data::shared.LikeNum);
  engine::Log::Info("Finish: the doubling of a finish already left adds {} likes", likes);
}

void UIControl::Start() {
  Instance = this;
  UIPosOffset = UIPosOffsetOf(engine::Screen::Width(), engine::Screen::Height());
  TopUIOffset();
  BottomUIOffset();
  InitializeUI();
  ColorBtn_Control();
  // The badge starts on the stored total: only what is added later counts up.
  badgeLikes_ = Data::shared.LikeNum;
  // Hides the dialog whatever state the scene left it in.
  CloseQuestion();
}

void UIControl::Update() {
  // The shared work comes before the screen's: a failure brought on by a key here is already the
  // current screen when the choice below is made. A change made inside a screen function is acted
  // on in the next frame, as only one branch runs.
  FunctionDebug();
  LevelTagControl();
  ShowLikeCounts();
  ShowStartLevel();
  KeepQuestionOnPlay();
  if (shared.UIState == Screen::LogoPage) {
    LogoPage();
  } else if (shared.UIState == Screen::MainMenu) {
    shared.UIWanna == Screen::MainMenu ? MainMenuEnter() : MainMenuLeave();
  } else if (shared.UIState == Screen::InGame) {
    shared.UIWanna == Screen::InGame ? InGameEnter() : InGameLeave();
  } else if (shared.UIState == Screen::FailedGame) {
    FailedGame();
  } else if (shared.UIState == Screen::FinishGame) {
    FinishGame();
  }
}

void UIControl::FunctionDebug() {
  using engine::Input;
  using engine::Key;
  // The keys that act on play do so only while play is shown and at rest: over the finish or a
  // transition they would bring play's buttons in over another screen, and over a finger change
  // they would offer the next finger, the shot or the try-again for a finger not yet in place.
  // The skip (6) waits for play at rest in the level controller.
  if (shared.UIState == Screen::InGame && shared.UIWanna == Screen::InGame) {
    if (UiSeams::LevelFlow().PlayAtRest()) {
      if (Input::GetKeyDown(Key::Alpha2)) shared.InGame_NextStepTips = !shared.InGame_NextStepTips;
      if (Input::GetKeyDown(Key::Alpha3)) CanBeNextFinger();
      if (Input::GetKeyDown(Key::Alpha4)) CanBeShot();
      if (Input::GetKeyDown(Key::Alpha5)) LevelFailed();
    }
    if (Input::GetKeyDown(Key::Alpha6)) UiSeams::LevelFlow().Reward_JumpLevel();
  }
  // Outside the block above, so these two keys work on every screen.
  if (Input::GetKeyDown(Key::Alpha7)) UiSeams::RewardedAds().PayOut();
  if (Input::GetKeyDown(Key::Alpha8)) Data::shared.LikeNum = AddLikes(Data::shared.LikeNum, 10000);
}

void UIControl::LevelTagControl() {
  const std::array<engine::Image*, 5> tags = {UI_LevelTag1.Get(), UI_LevelTag2.Get(), UI_LevelTag3.Get(),
                                              UI_LevelTag4.Get(), UI_LevelTag5.Get()};
  // An id outside 1 to 5 leaves the tags as they were instead of hiding them all. For finger 3,
  // only tags[2] is enabled.
  if (Data::shared.FingerId < 1 || Data::shared.FingerId > 5) return;
  for (int f = 1; f <= 5; ++f) Enable(tags[f - 1], f == Data::shared.FingerId);
}

void UIControl::ShowLikeCounts() {
  if (engine::Text* t = UIText_LikeNumForLevel.Get())
    t->SetText(std::to_string(FinishGame_LikeNumForLevelDisplay));
  // The badge moves towards the total by a step that depends on the frame time, and both texts
  // below show this same moving value, not the total itself.
  badgeLikes_ = BadgeCountStep(badgeLikes_, Data::shared.LikeNum, engine::Time::DeltaTime());
  const std::string likes = LikeCountText(badgeLikes_);
  if (engine::Text* t = UIText_LikeNum.Get()) t->SetText(likes);
  if (engine::Text* t = UIText_BookLikeNum.Get()) t->SetText(likes);
}

void UIControl::ShowStartLevel() {
  engine::Text* line = UIText_StartLevel.Get();
  if (!line) return;
  // A normal level past the last plays the round's first, as the level load wraps it.
  const int level = Data::shared.LEVEL;
  const bool special = Data::shared.isSpecialLevel;
  const std::string text = level_names::LevelName(!special && level > kNormalLevels ? 1 : level, special);
  // Text, visibility and alpha are each written only when they differ, so a menu at rest leaves
  // the line untouched.
  if (line->GetText() != text) line->SetText(text);
  const engine::Image* start = UIText_StartBtn.Get();
  const bool shown = start && start->Enabled();
  if (line->Enabled() != shown) line->SetEnabled(shown);
  engine::Color colour = line->GetColor();
  // Only the alpha follows the button, so the line keeps its own colour while fading with it;
  // without a button it is hidden and transparent.
  colour.a = start ? start->GetColor().a : 0;
  if (colour.a != line->GetColor().a) line->SetColor(colour);
}

void UIControl::AllActionNumReset() {
  // The timer is not touched here. Callers set UITimer to 0 beside this call; with a long time
  // left over, the steps restarted at 1 would fire together in one frame.
  MainMenu_ActionNum = InGame_ActionNum = shared.FinishGame_ActionNum = 1;
  // Whatever finish ran is over, and a doubling asked for outside it is dropped: the next finish
  // starts from its beginning.
  if (finish_) StopCoroutine(std::exchange(finish_, 0));
  startKept_ = false;  // a start press kept by an entry that another transition replaced
  finishDoubled_ = shared.FinishGame_Doubled = false;
}

// ---- button handlers ----

void UIControl::Btn_StartGame() {
  if (shared.UIWanna != Screen::MainMenu || Data::shared.isMenu != 1) return;
  Btn_OptionBack();
  // UIState stays at MainMenu: the difference between the two makes Update run the menu's exit,
  // and a second press fails the test above.
  shared.UIWanna = Screen::InGame;
  AllActionNumReset();
  BubbleReady();
  UITimer = 0;
}

void UIControl::Btn_Option() {
  Move(UI_SettingBG.Get(), V3_SettingBG_In, 0.3f, Ease::OutQuart);
  UiSeams::SettingsView().Show();
}

void UIControl::Btn_OptionBack() {
  Move(UI_SettingBG.Get(), V3_SettingBG_Out, 0.3f, Ease::OutQuart);
  UiSeams::SettingsView().Hide();
}

void UIControl::Btn_Collection() {
  Move(UI_Book.Get(), V3_Book_INMAX, 0.3f, Ease::OutQuart);
  UiSeams::Book().Refresh();
}

void UIControl::Btn_Collection_Home() { Move(UI_Book.Get(), V3_Book_In, 0.3f, Ease::OutQuart); }

void UIControl::Btn_Collection_Select1() { shared.Collect_Select = 1; }
void UIControl::Btn_Collection_Select2() { shared.Collect_Select = 2; }
void UIControl::Btn_Collection_Select3() { shared.Collect_Select = 3; }
void UIControl::Btn_Collection_Select4() { shared.Collect_Select = 4; }

void UIControl::SelectHandColor(int skin) {
  shared.HandColor_Select = skin;
  ColorBtn_Control();
}
void UIControl::Btn_HandColor_Select1() { SelectHandColor(1); }
void UIControl::Btn_HandColor_Select2() { SelectHandColor(2); }
void UIControl::Btn_HandColor_Select3() { SelectHandColor(3); }

void UIControl::Btn_BackHome() {
  // Only from play at rest or entering: pressed while the finish or the failure screen runs over
  // play (shared.UIWanna still "InGame"), it would send the play screen out from under them.
  if (shared.UIWanna != Screen::InGame || shared.UIState != Screen::InGame) return;
  shared.UIWanna = Screen::MainMenu;
  AllActionNumReset();
  UITimer = 0;
}

void UIControl::Btn_JumpLevel() {
  UiSeams::RewardedAds().Request(4, "skiplevel", [] { UiSeams::LevelFlow().Reward_JumpLevel(); });
}

void UIControl::Btn_NextFinger() {
  shared.InGame_BubbleDisplay = false;
  // Touches go off at once, not when the move ends, so the button cannot be pressed again on its
  // way out. CanBeNextFinger turns them back on.
  if (engine::Image* button = UI_NextFingerBtn.Get()) button->SetRaycastTarget(false);
  Move(UI_NextFingerBtn.Get(), v3_NextFingerBtn_Out, 0.5f, Ease::InBack);
}

void UIControl::Btn_Shot() {
  // A second press would restart the finish and count the likes up twice.
  if (shared.UIState != Screen::InGame || shared.UIWanna != Screen::InGame) return;
  UITimer = 0;
  // UIWanna stays at InGame throughout the finish, which is why handlers meant for play alone must
  // test UIState as well.
  shared.UIState = Screen::FinishGame;
  ++shared.FinishGame_Count;
  FinishGame_LikeNumForLevelDisplay = 0;
  AllActionNumReset();
}

void UIControl::Btn_NextLevel() {
  if (shared.UIState != Screen::FinishGame) return;
  UITimer = 0;
  AllActionNumReset();
  // Both are set together, so play's entry starts at once with no exit before it, and a second
  // press finds the finish already gone.
  shared.UIState = shared.UIWanna = Screen::InGame;
  FinishPanelsOut();
}

void UIControl::Btn_NextLevelX2() {
  // The payout may come after the player has left this finish: it still pays this finish's award.
  const int finish = shared.FinishGame_Count;
  const int likes = shared.FinishGame_LikeWillGet;
  UiSeams::RewardedAds().Request(3, "double_settlement", [finish, likes] { PayTheDoubling(finish, likes); });
}

void UIControl::Btn_TryAgain() {
  if (shared.UIState != Screen::FailedGame) return;
  UITimer = 0;
  BubbleReady();
  FailedGameReady();
  shared.UIState = shared.UIWanna = Screen::InGame;
  AllActionNumReset();
}

bool UIControl::Pressed(void (UIControl::*handler)()) {
  const Screen state = shared.UIState, wanna = shared.UIWanna;
  (this->*handler)();
  // A start press taken at rest turns (MainMenu, MainMenu) into (MainMenu, InGame) and gives true;
  // a refused press leaves the pair alone and gives false.
  return state != shared.UIState || wanna != shared.UIWanna;
}

void UIControl::PressStart() {
  startKept_ = false;
  if (Pressed(&UIControl::Btn_StartGame)) {
    UiSeams::LevelFlow().BackToPlay();
    return;
  }
  // Reached only when the press was refused. It is kept just for a menu that is still coming in; a
  // press refused because the menu is already leaving is dropped.
  startKept_ = shared.UIState == Screen::MainMenu && shared.UIWanna == Screen::MainMenu && Data::shared.isMenu != 1;
}

void UIControl::TakeKeptStart() {
  // Cleared before anything else, so one kept press is either taken or dropped, not tried again
  // each frame.
  if (!std::exchange(startKept_, false)) return;
  if (StartButtonUncovered()) {
    PressStart();
  } else {
    engine::Log::Info("UI: the start press made while the menu came in is dropped: a panel covers the button");
  }
}

bool UIControl::StartButtonUncovered() const {
  engine::Image* start = UIText_StartBtn.Get();
  if (!start || !start->IsActiveAndEnabled()) return false;
  engine::Vec2 corners[4] = {};
  start->GetRectTransform()->GetScreenCorners(corners);
  // Corners 0 and 2 are used as opposite ones, so their average is the middle: (100, 50) and (300,
  // 150) give (200, 100).
  const auto hits = engine::EventSystem::RaycastAll((corners[0] + corners[2]) * 0.5f);
  const engine::GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject;
  // The hit may be a child of the button, such as a label on it, so its parents are searched too.
  // With no hit at all the button counts as covered.
  for (const engine::Transform* t = hit ? hit->GetTransform() : nullptr; t; t = t->Parent())
    if (t->GetGameObject() == start->GetGameObject()) return true;
  return false;
}

// ---- operations for play ----

void UIControl::CanBeNextFinger() {
  if (engine::Image* button = UI_NextFingerBtn.Get()) button->SetRaycastTarget(true);
  Move(UI_NextFingerBtn.Get(), v3_NextFingerBtn_In, 0.5f, Ease::OutBack);
}

void UIControl::OffNextFinger() { Place(UI_NextFingerBtn.Get(), v3_NextFingerBtn_Out); }

// The tween is kept so that StopShotMove can end it before the button is placed elsewhere.
void UIControl::CanBeShot() { shotMove_ = Move(UI_ShotBtn.Get(), v3_ShotBtn_In, 0.5f, Ease::OutBack); }

void UIControl::OffShot() {
  StopShotMove();
  Place(UI_ShotBtn.Get(), v3_ShotBtn_Out);
}

void UIControl::StopShotMove() { shotMove_.Kill(); }

void UIControl::LevelFailed() {
  // Only over play at rest: over the finish or the menu's exit the failure would leave two
  // screens half shown.
  if (shared.UIState != Screen::InGame || shared.UIWanna != Screen::InGame) return;
  UITimer = 0;
  shared.UIState = Screen::FailedGame;
  InGameReady();
}

void UIControl::BackToMenuInEnd() {
  FinishPanelsOut();
  // Setting both skips any exit: the menu's entry runs from its first step while the finish panels
  // are still moving out.
  shared.UIWanna = shared.UIState = Screen::MainMenu;
  AllActionNumReset();
  UITimer = 0;
}

void UIControl::NextStpe(int stype, int sumStep) {
  // The step just after the last is still accepted: with sumStep 3, step 4 turns the wheel and
  // step 5 is ignored.
  if (sumStep + 1 < stype) return;
  // Notches lie 34 degrees apart, counting down: step 1 is at 180, step 2 at 146, step 3 at 112.
  TurnTo(UI_BubbleBundle.Get(), {0, 0, 214.0f - 34.0f * static_cast<float>(stype)}, 0.5f)
      .SetEase(Ease::OutBack);
}

void UIControl::SmallBubbleReset() {
  TurnTo(UI_BubbleBundle.Get(), {0, 0, kStepAngles[0]}, 0.5f).SetEase(Ease::OutBack);
}

void UIControl::FinishPanelsOut() {
  // These calls only start the moves; callers switch screens without waiting, so the panels slide
  // out over the next one for half a second.
  Move(UI_FinishBG.Get(), V3_FinishBG_Out, 0.5f, Ease::InBack);
  Move(UI_NextLevelBtn.Get(), V3_NextLevelBtn_Out, 0.5f, Ease::InBack);
  Move(UI_LikeNumX2Btn.Get(), V3_LikeNumX2Btn_Out, 0.5f, Ease::InBack);
  Move(UI_LikeNumBG.Get(), V3_LikeNumBG_Out, 0.5f, Ease::InBack);
}
