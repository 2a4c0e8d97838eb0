// The interface's places on this screen and the ready operations that park each screen in its
// hidden starting state; each may run again at any time and leaves the same state.
#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "game/live/state/bubble_wheel.h"
#include "game/live/state/data.h"
#include "game/live/state/object_data.h"
#include "game/shared/current_choice.h"
#include "game/live/ui/ui_control.h"
#include "game/live/ui/ui_motion.h"

using engine::Vec3;
using namespace ui_motion;

namespace {

/// Moves the In places of the top row (`top`) or of the bottom row by their tall rules, once.
void ShiftInPlaces(PanelLayout& layout, bool top, float offset) {
  for (const PanelMotion& m : kPanelMotions) {
    if (m.rule != TallRule::None && (m.rule == TallRule::Up) == top)
      layout.*m.in = TallShifted(layout.*m.in, m.rule, offset);
  }
}

void MoveDown(const engine::Component* element, float by) {
  if (engine::RectTransform* rect = RectOf(element))
    rect->SetAnchoredPosition(rect->AnchoredPosition() - engine::Vec2{0, by});
}

}  // namespace

void UIControl::TopUIOffset() {
  ShiftInPlaces(*this, true, UIPosOffset);
  // The design bubble and its wheel hang under the top row, so they come down with it.
  MoveDown(UI_BigBubble.Get(), UIPosOffset);
  MoveDown(UI_BubbleBundle.Get(), UIPosOffset);
}

void UIControl::BottomUIOffset() { ShiftInPlaces(*this, false, UIPosOffset); }

void UIControl::InitializeUI() {
  MainMenuReady();
  InGameReady();
  LevelTagReady();
  BubbleReady();
  FailedGameReady();
  FinishGameReady();
  SettingViewInit();
}

void UIControl::MainMenuReady() {
  SetWhite(UI_Title.Get(), 0);
  Place(UI_Setting.Get(), V3_Setting_Out);
  Place(UI_Book.Get(), V3_Book_Out);
  Place(UI_LikeNumBG.Get(), V3_LikeNumBG_Out);
  Place(UI_SettingBG.Get(), V3_SettingBG_Out);
  Place(UI_ColorBtn1.Get(), V3_ColorBtn1_Out);
  Place(UI_ColorBtn2.Get(), V3_ColorBtn2_Out);
  Place(UI_ColorBtn3.Get(), V3_ColorBtn3_Out);
  SetAlpha(UIText_StartBtn.Get(), 0);
  Enable(UIText_StartBtn.Get(), false);
  // The book panel waits one canvas width right of the strip, wherever the canvas's shape puts
  // that edge; the strip's open place brings it exactly over the canvas.
  const float w = MainCanvas ? MainCanvas->GetRect().width : static_cast<float>(kDesignWidth);
  Place(BookPanel.Get(), {w, 0, 0});
  V3_Book_INMAX = {-w, 0, 0};
  Place(UI_SpecialBtnGroup.Get(), V3_SpecialBtnGroup_In);
}

void UIControl::InGameReady() {
  Place(UI_Level.Get(), V3_Level_Out);
  Place(UI_HomeBtn.Get(), V3_HomeBtn_Out);
  Place(UI_ResetBtn.Get(), V3_ResetBtn_Out);
  SetAlpha(UI_Tips.Get(), 0);
  Place(UI_NextFingerBtn.Get(), v3_NextFingerBtn_Out);
  OffShot();
}

void UIControl::LevelTagReady() {
  for (engine::Image* tag :
       {UI_LevelTag1.Get(), UI_LevelTag2.Get(), UI_LevelTag3.Get(), UI_LevelTag4.Get(), UI_LevelTag5.Get()})
    Enable(tag, false);
}

void UIControl::BubbleReady() {
  const Vec3 parked{kWheelParkedScale, kWheelParkedScale, 1};
  SetScale(UI_BigBubble.Get(), parked);
  SetAlpha(UI_BigBubble.Get(), 0);
  SetAlpha(UI_PreImg.Get(), 0);
  SetScale(UI_BubbleBundle.Get(), parked);
  if (UI_BubbleBundle)
    UI_BubbleBundle->GetGameObject()->GetTransform()->SetLocalEulerAngles({0, 0, kWheelParkedAngle});
  SetAlpha(UI_BubbleBundle.Get(), 0);
  for (engine::Image* bubble : {UI_Bubble1.Get(), UI_Bubble2.Get(), UI_Bubble3.Get(), UI_Bubble4.Get()})
    SetAlpha(bubble, 0);
}

void UIControl::FailedGameReady() {
  Enable(FailedBG.Get(), false);
  Enable(UI_BrokenFinger.Get(), false);
  Enable(UI_Ouch.Get(), false);
  Place(UI_TryAgainBtn.Get(), v3_TryAgainBtn_Out);
}

void UIControl::FinishGameReady() {
  SetWhite(UI_BigLike.Get(), 0);
  SetWhite(UI_EndWord.Get(), 0);
  SetWhite(WhileScreen.Get(), 0);
  SetScale(UI_BigLike.Get(), {0.01f, 0.01f, 0.01f});
  Place(UI_FinishBG.Get(), V3_FinishBG_Out);
  Place(UI_NextLevelBtn.Get(), V3_NextLevelBtn_Out);
  Place(UI_LikeNumX2Btn.Get(), V3_LikeNumX2Btn_Out);
}

void UIControl::SettingViewInit() { UiSeams::SettingsView().Init(); }

void UIControl::ColorBtn_Control() {
  const std::array<engine::Image*, 3> marks = {UI_ColorBtnS1.Get(), UI_ColorBtnS2.Get(), UI_ColorBtnS3.Get()};
  if (shared.HandColor_Select >= 1 && shared.HandColor_Select <= 3) {
    for (int i = 0; i < 3; ++i) SetWhite(marks[i], i + 1 == shared.HandColor_Select ? 1.0f : 0.0f);
  }
  const std::array<engine::Image*, 3> buttons = {UI_ColorBtn1.Get(), UI_ColorBtn2.Get(), UI_ColorBtn3.Get()};
  for (int i = 0; i < 3; ++i) current_choice::Mark(buttons[i], i + 1 == shared.HandColor_Select);
  // A skin picture missing from the build leaves the hand without one; the choice still counts.
  if (auto hand = ObjectData::MaterialRegister(ObjectData::HANDMAT)) {
    hand->SetTexture("_MainTex", engine::Resources::Load<engine::Texture2D>(
                                     "Textrue/Skin" + std::to_string(shared.HandColor_Select)));
  }
  Data::shared.HandSkinSelect = shared.HandColor_Select;
  engine::Prefs::SetInt("HandSkinSelect", shared.HandColor_Select);
}
