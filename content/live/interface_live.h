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
// width squeezes the tablet's height to 1440, matching the height narrows a tall phone to 886.
// The canvas's camera mode (the finish celebration) is set here when a main camera exists at
// build time, otherwise by the scene once it has one.
//
// Each subsystem's components go onto these objects in its Wire function (live_wiring.h), which
// lists its holders and notes what is still to bind.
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
// the white flash (alpha 0) and the debug label (shown in debug mode only). The screen state machine parks the rest at its start.
#include <array>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/ui_fwd.h"
#include "game/live/ui/ui_elements.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

template <class T>
using Ref = engine::Ref<T>;

/// The consent dialog's page buttons (what each calls: WireServices).
struct ConsentButtons {
  Ref<engine::Button> accept1, manage1, more1, back2, save3, more3, confirm4, back4;
};

/// The interface's elements: those UIControl works on (UIElements, handed over whole by the
/// wiring) and the rest, which the other subsystems take.
struct LiveInterface : UIElements {
  // Whole interface.
  Ref<engine::CanvasScaler> scaler;
  Ref<engine::EventSystem> eventSystem;

  // Main menu.
  Ref<engine::Image> UI_BookBtn;
  Ref<engine::Button> UnlockSpecialBtn, ADGetLikeBtn;
  Ref<engine::Text> UnlockCaption;  // over the buy button; says so when the likes fall short

  // Play.
  Ref<engine::Image> UI_SkipBtn, PreMaskImg;
  Ref<engine::RawImage> preImage;  // the same raw image as UI_PreImg: the target design preview
  Ref<engine::Image> contact, treasure;
  Ref<engine::CanvasGroup> treasureGroup;
  Ref<engine::GameObject> EmojiHappy;

  // Finish.
  Ref<engine::Text> txt_Poster;
  Ref<engine::RawImage> rawImage;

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
  Ref<engine::Toggle> SoundToggle, VibrationToggle, RelaxedToggle;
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

/// The object named exactly `name` below `node` (not `node` itself), active or not, depth first;
/// null when there is none.
engine::GameObject* FindBelow(engine::Transform* node, std::string_view name);

}  // namespace content
