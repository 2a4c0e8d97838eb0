#pragma once
// The live game's interface, laid out in code as a scene editor would leave it: one canvas of every
// screen (logo, menu, play, failure, finish), the daily and offline reward panels, the collection
// book, the settings panel and the consent dialog. Only objects, pictures, words and anchors live
// here; the interface's components are added by their own subsystems onto the objects below.
//
// Canvas: object "MainCanvas" (Canvas, CanvasScaler, RectTransform) and object "EventSystem". The
// scaler keeps a 1080 x 1920 design whole on every screen ("expand": the smaller of the width and
// height ratios). A 1080 x 2340 phone gets a 1080 x 2340 canvas (the extra height goes between the
// top and bottom rows, which are anchored to their edges), a 1536 x 2048 tablet a 1440 x 1920 one
// (the extra width goes to the sides). No single width-or-height match does both: matching the
// width squeezes the tablet's height to 1440, matching the height narrows a tall phone to 886. The
// canvas is thus exactly the "true" size that AdjustScreenControl computes, and the top and bottom
// groups already sit on their screen edges through their anchors, so TopViewAdjustPos and
// BottomAdjustPos must not be added to this interface (they would move the groups twice).
//
// Where each subsystem's components go (every name below is an object of this interface, found
// with FindInterfaceElement or through LiveInterface):
//
// - UIControl: on the holder "UIControl". Its element fields are the LiveInterface fields of the
//   same names (`canvas` is LiveInterface::canvas, `MainCanvas` its rect); `settingView` is the
//   SetView on "UI_SettingBG". Its positions are relative to these anchors: top-right
//   (UI_Setting, UI_ResetBtn), top-left (UI_LikeNumBG, UI_HomeBtn), top centre (UI_Title,
//   UI_Level), right middle (UI_ColorBtn1..3), bottom centre (UI_NextFingerBtn, UI_ShotBtn,
//   UI_TryAgainBtn, UI_NextLevelBtn, UI_LikeNumX2Btn, UI_SpecialBtnGroup inside the book), a
//   quarter up from the bottom (UIText_StartBtn), the whole canvas (UI_Book, UI_FinishBG; BookPanel
//   fills UI_Book and is parked one canvas width to its right) and the right edge (UI_SettingBG,
//   1080 wide, full height). Buttons to bind: UI_Setting -> Btn_Option; SettingCloseBtn ->
//   Btn_OptionBack; UI_BookBtn -> Btn_Collection; BookHomeBtn -> Btn_Collection_Home;
//   UI_ColorBtn1..3 -> Btn_HandColor_Select1..3; UIText_StartBtn -> Btn_StartGame, then
//   GameManger.BackToPlay; UI_HomeBtn -> Btn_BackHome, then GameManger.BackToMenu; UI_SkipBtn ->
//   Btn_JumpLevel; UI_NextFingerBtn -> Btn_NextFinger, then GameManger.NextFinger; UI_ShotBtn ->
//   Btn_Shot, then GameManger.TakePitrue; UI_NextLevelBtn -> Btn_NextLevel, then
//   GameManger.NextLevel; UI_LikeNumX2Btn -> Btn_NextLevelX2; UI_TryAgainBtn -> Btn_TryAgain, then
//   GameManger.RePlay. The layout has no buttons for Btn_Collection_Select1..4: theme titles open
//   their pages through SpecialJump.
// - BubbleControl: on "UI_BubbleBundle" (it reads its own object's rotation); Bubble1..4 are
//   UI_Bubble1..4. The wheel is centred on UI_BigBubble, and each bubble sits where the wheel's
//   angle a(i) (180, 146, 112, 78) brings it below the big bubble, upright.
// - GameManger (wherever the level controller lives): canvasGroup = treasureGroup, rawImage,
//   PreMaskImg, preImage (the same raw image as UI_PreImg), txt_Poster. UI_ResetBtn -> RePlay;
//   UI_Tips -> LoadNextStype.
// - Paint: contact. Under this screen-space canvas a world position is in screen pixels, so the
//   marker goes to a screen point p with `contact->GetTransform()->SetPosition({p.x, p.y, 0})`.
// - Decal: on the holder "Decal"; treasure ("Treasure", which also takes the Treasure component),
//   EmojiHappy; canvasGroup is the CanvasGroup on "Treasure". "Treasure"'s button -> ClickTreasure.
// - UIDailyControl: on the holder "UIDailyControl"; UI_DailyModel, UI_OfflineModel, UI_DRGetBtn,
//   UI_ORGetBtn, UIText_ORCanGet, UI_D1_L..UI_D9_D (UI_D_L[n-1], UI_D_D[n-1]). Buttons:
//   UI_DRGetBtn -> Btn_GetDailyReward, UI_DRDoubleBtn -> Btn_GetDailyRewardDouble, UI_ORGetBtn ->
//   Btn_GetOfflineRewark, UI_ORDoubleBtn -> Btn_GetOfflineRewarkDouble.
// - BookScript: on the holder "BookScript"; UI_SpecialBtnGroup, UI_NormalBtn_Light,
//   UI_SpecialBtn_Light, UIText_NormalBtnText, UIText_SpecialBtnText, BookBox,
//   FatherPanelTransform, PanelTransform, content; the templates "LevelView" and "SpecialView".
//   NormalTab -> Btn_Normal, SpecialTab -> Btn_Special, UnlockSpecialBtn -> Btn_UnlockSpecial,
//   ADGetLikeBtn -> Btn_ADGetLike. LevelJump goes on each "LevelView" cell, SpecialJump on each
//   "SpecialView" cell, BoxScript on both, bound to the cell's own button. There is no scroll view
//   in the engine yet: a drag component scrolling `content` belongs on FatherPanelTransform. Cells
//   scrolled past the viewport pass under the book's header and bottom bar, which are drawn over it.
// - SetView: on "UI_SettingBG"; SettingLang, SoundToggle, VibrationToggle, PrivacyButton,
//   FacebookButton, YutoButton, InsButton, TwitterButton, CorvaneButton; CommentButton is a rate
//   button for OnClickComment.
// - GDPRView: on "GDPRView" (the dialog root, hidden until shown); View1..View4 (View[0..3]),
//   BtnSdkObj, BtnSdkUnObj, BtnAdsObj, BtnAdsUnObj (each look is a button: the on look ->
//   OnClickSdk(false) / OnClickAds(false), the off look -> OnClickSdk(true) / OnClickAds(true)),
//   TextEventHandler on "GDPR_PolicyText" (its links are the addresses they open). Page buttons in
//   ConsentButtons: accept1 and save3 -> OnClickAgree; manage1 -> OnClickNext(3); more1, more3 ->
//   OnClickNext(2); back2 -> OnClickNext(3); confirm4 -> OnForceAgree; back4 -> OnClickNext(3).
// - ADSDK: GdprView = GDPRView, GDPRTipObj (a small button under the settings button, hidden;
//   -> OnClickGDPRTip), GDPRBtnObj (the settings panel's privacy button), experiment_group_Debug.
// - TempAdBtnAdjust goes on the rewarded-video buttons, each of which already breathes
//   (UIBreathEffect): UI_LikeNumX2Btn, UI_SkipBtn, UI_DRDoubleBtn, UI_ORDoubleBtn, ADGetLikeBtn.
// - The canvas's camera mode (the finish celebration) needs `canvas->SetWorldCamera`: done here
//   when a main camera exists at build time, otherwise by the scene once it has one.
//
// Effects already in place (their fields set before they start): UIBreathEffect on the start
// button, the next-finger, tip and video buttons; BreathEffect on the shot button; UIShakeEffect on
// the treasure's gift and on "Ouch"; RotateAlways on the sun rays behind the treasure, the photo
// and the offline reward; UISelfMoveEffect on UI_Tips (Myself = its image); PEDestoryTimed on the
// particle objects FlowerLeft, FlowerRight and EmojiHappy.
//
// "Enabled" and "disabled" pictures (the failure pictures, the finger tags, the start button, the
// day marks, the tab lights) are the Image component's enabled flag; panels, buttons that appear
// later and the dialog pages are shown and hidden by their object's active flag.
//
// Initial state, as a designer leaves the scene: every moving element at its shown ("In") place,
// the logo showing; hidden are the two reward panels and their plain collect buttons, the consent
// dialog and tip, the treasure, the contact marker, the failure pictures (images disabled) and
// the white flash (alpha 0). The screen state machine parks the rest at its start.
#include <array>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/ui_fwd.h"

namespace engine {
class GameObject;
}

namespace content {

template <class T>
using Ref = engine::Ref<T>;

/// The consent dialog's page buttons (see the header comment for what each calls).
struct ConsentButtons {
  Ref<engine::Button> accept1, manage1, more1, back2, save3, more3, confirm4, back4;
};

struct LiveInterface {
  // Whole interface.
  Ref<engine::Canvas> canvas;
  Ref<engine::RectTransform> MainCanvas;
  Ref<engine::CanvasScaler> scaler;
  Ref<engine::EventSystem> eventSystem;

  // Logo.
  Ref<engine::Image> LOGO, LOGO_BG;

  // Main menu.
  Ref<engine::Image> UI_Title, UI_Setting, UI_LikeNumBG, UIText_StartBtn, UI_SettingBG, UI_BookBtn;
  Ref<engine::Text> UIText_LikeNum, UIText_BookLikeNum;
  Ref<engine::RectTransform> UI_Book, BookPanel, UI_SpecialBtnGroup;
  std::array<Ref<engine::Image>, 3> UI_ColorBtn;   // UI_ColorBtn1..3
  std::array<Ref<engine::Image>, 3> UI_ColorBtnS;  // UI_ColorBtnS1..3
  Ref<engine::Button> UnlockSpecialBtn, ADGetLikeBtn;

  // Play.
  Ref<engine::Image> UI_Level, UI_ResetBtn, UI_HomeBtn, UI_SkipBtn, UI_BigBubble, PreMaskImg, UI_BubbleBundle;
  Ref<engine::Text> UI_LevelNum;
  Ref<engine::RawImage> UI_PreImg, preImage;      // one raw image: the target design preview
  std::array<Ref<engine::Image>, 4> UI_Bubble;    // UI_Bubble1..4
  std::array<Ref<engine::Image>, 5> UI_LevelTag;  // UI_LevelTag1..5
  Ref<engine::Image> UI_NextFingerBtn, UI_ShotBtn, UI_Tips, contact, treasure;
  Ref<engine::CanvasGroup> treasureGroup;
  Ref<engine::GameObject> EmojiHappy;

  // Failure.
  Ref<engine::Image> FailedBG, UI_BrokenFinger, UI_Ouch, UI_TryAgainBtn;

  // Finish.
  Ref<engine::Image> WhileScreen, UI_FinishBG, UI_NextLevelBtn, UI_LikeNumX2Btn, UI_EndWord, UI_BigLike;
  Ref<engine::Text> UIText_LikeNumForLevel, txt_Poster;
  Ref<engine::RawImage> rawImage;
  Ref<engine::GameObject> FlowerLeft, FlowerRight;

  // Daily and offline rewards.
  Ref<engine::GameObject> UI_DailyModel, UI_OfflineModel;
  Ref<engine::Image> UI_DRGetBtn, UI_ORGetBtn, UI_DRDoubleBtn, UI_ORDoubleBtn;
  Ref<engine::Text> UIText_ORCanGet;
  std::array<Ref<engine::Image>, 9> UI_D_L, UI_D_D;  // UI_D1_L.., UI_D1_D..

  // Collection book.
  Ref<engine::Image> UI_NormalBtn_Light, UI_SpecialBtn_Light;
  Ref<engine::Text> UIText_NormalBtnText, UIText_SpecialBtnText;
  Ref<engine::Button> NormalTab, SpecialTab, BookHomeBtn;
  Ref<engine::RawImage> BookBox;
  Ref<engine::RectTransform> FatherPanelTransform, PanelTransform, content;

  // Settings panel.
  Ref<engine::Image> SettingLang;
  Ref<engine::Toggle> SoundToggle, VibrationToggle;
  Ref<engine::Button> PrivacyButton, FacebookButton, YutoButton, InsButton, TwitterButton, CorvaneButton,
      CommentButton, SettingCloseBtn;

  // Consent dialog and its openers.
  Ref<engine::GameObject> GDPRView, BtnSdkObj, BtnSdkUnObj, BtnAdsObj, BtnAdsUnObj, GDPRTipObj, GDPRBtnObj;
  std::array<Ref<engine::GameObject>, 4> View;  // View1..View4
  Ref<engine::Text> TextEventHandler, experiment_group_Debug;
  ConsentButtons consent;

  // Holders of the interface's scene components.
  Ref<engine::GameObject> UIControl, UIDailyControl, BookScript, Decal;
};

/// Builds the whole interface into the active scene and registers the book's cell templates.
/// Call once per scene, after the screen size is known (the book panel is parked one canvas
/// width to the right). The objects live as long as the scene.
LiveInterface BuildLiveInterface();

/// Registers the templates "LevelView" and "SpecialView" (the book's cells). Idempotent.
void RegisterBookCellTemplates();

/// The interface object named exactly `name`, active or not, searched depth first under the
/// canvas; null when there is none (or the interface is gone).
engine::GameObject* FindInterfaceElement(const LiveInterface& ui, std::string_view name);

}  // namespace content
