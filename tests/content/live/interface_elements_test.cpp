// Every element the game's components look for exists once, under the canvas, with what its use
// needs; and the scene starts in the state its designer left it in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/live/ui/rotate_always.h"
#include "game/live/ui/ui_self_move_effect.h"
#include "game/shared/oscillating_effects.h"
#include "tests/content/live/interface_testing.h"

namespace content::testing {
namespace {

using namespace engine;

// Each component kind has its own bit, so one number can ask for several at once: kImage | kButton
// is 1 + 8 = 9. kRect has no bit, so an element listed with it alone passes every component check.
// A failure prints the bit's value, so "missing component kind 8" means the Button is absent.
enum Kind : unsigned {
  kRect = 0,  // a rect transform and nothing else required
  kImage = 1u << 0,
  kRaw = 1u << 1,
  kText = 1u << 2,
  kButton = 1u << 3,
  kToggle = 1u << 4,
  kGroup = 1u << 5,
  kParticles = 1u << 6,
};

// One row of the expected interface: the exact object name and the least set of components it must
// carry. Components beyond that set are allowed.
struct Element {
  std::string name;
  // Held as unsigned, not Kind, because joining two enumerators with | gives an integer that does
  // not convert back to the enum by itself.
  unsigned kinds;
};

// Builds the whole list anew on each call: the single names first, then the numbered families that
// the loops below add. An element added to the interface is checked here only once it has a row.
std::vector<Element> Elements() {
  std::vector<Element> e = {
      {"UIControl", kRect},
      {"UIDailyControl", kRect},
      {"BookScript", kRect},
      {"Decal", kRect},
      // Logo and menu.
      {"LOGO", kImage},
      {"LOGO_BG", kImage},
      {"UI_Title", kImage},
      {"UI_Setting", kImage | kButton},
      {"UI_Book", kRect},
      {"UI_BookBtn", kImage | kButton},
      {"BookPanel", kImage},
      {"UI_LikeNumBG", kImage},
      {"UIText_LikeNum", kText},
      {"UIText_StartLevel", kText},
      // The question before leaving a level worked on.
      {"LeaveDialog", kImage},
      {"LeaveQuestion", kText},
      {"LeaveNote", kText},
      {"LeaveConfirmBtn", kImage | kButton},
      {"SkipConfirmBtn", kImage | kButton},
      {"LeaveStayBtn", kImage | kButton},
      {"UIText_StartBtn", kImage | kButton},
      {"UI_SettingBG", kImage},
      {"UI_SpecialBtnGroup", kRect},
      {"UnlockSpecialBtn", kImage | kButton},
      {"ADGetLikeBtn", kImage | kButton},
      {"UIText_BookLikeNum", kText},
      {"GDPRTipObj", kImage | kButton},
      // Play.
      {"UI_Level", kImage},
      {"UI_LevelNum", kText},
      {"UI_ResetBtn", kImage | kButton},
      {"UI_HomeBtn", kImage | kButton},
      {"UI_SkipBtn", kImage | kButton},
      {"UI_BigBubble", kImage},
      {"UI_PreImg", kRaw},
      {"PreMaskImg", kImage},
      {"UI_BubbleBundle", kImage},
      {"UI_NextFingerBtn", kImage | kButton},
      {"UI_ShotBtn", kImage | kButton},
      {"UI_Tips", kImage | kButton},
      {"contact", kImage},
      {"Treasure", kImage | kButton | kGroup},
      {"EmojiHappy", kParticles},
      // Failure and finish.
      {"FailedBG", kImage},
      {"UI_BrokenFinger", kImage},
      {"UI_Ouch", kImage},
      {"UI_TryAgainBtn", kImage | kButton},
      {"WhileScreen", kImage},
      {"UI_FinishBG", kImage},
      {"UI_NextLevelBtn", kImage | kButton},
      {"UI_LikeNumX2Btn", kImage | kButton},
      {"UI_EndWord", kImage},
      {"UI_BigLike", kImage},
      {"UIText_LikeNumForLevel", kText},
      {"FlowerLeft", kParticles},
      {"FlowerRight", kParticles},
      {"rawImage", kRaw},
      {"txt_Poster", kText},
      // Rewards.
      {"UI_DailyModel", kImage},
      {"UI_OfflineModel", kImage},
      {"UI_DRGetBtn", kImage | kButton},
      {"UI_ORGetBtn", kImage | kButton},
      {"UI_DRDoubleBtn", kImage | kButton},
      {"UI_ORDoubleBtn", kImage | kButton},
      {"UIText_ORCanGet", kText},
      // Book.
      {"UI_NormalBtn_Light", kImage},
      {"UI_SpecialBtn_Light", kImage},
      {"UIText_NormalBtnText", kText},
      {"UIText_SpecialBtnText", kText},
      {"NormalTab", kImage | kButton},
      {"SpecialTab", kImage | kButton},
      {"BookHomeBtn", kImage | kButton},
      {"BookBox", kRaw},
      {"FatherPanelTransform", kImage},
      {"PanelTransform", kRect},
      {"content", kRect},
      // Settings.
      {"SettingLang", kImage},
      {"SoundToggle", kToggle},
      {"VibrationToggle", kToggle},
      {"PrivacyButton", kImage | kButton},
      {"FacebookButton", kImage | kButton},
      {"YutoButton", kImage | kButton},
      {"InsButton", kImage | kButton},
      {"TwitterButton", kImage | kButton},
      {"CorvaneButton", kImage | kButton},
      {"CommentButton", kImage | kButton},
      {"SettingCloseBtn", kImage | kButton},
      // Consent.
      {"GDPRView", kImage},
      {"BtnSdkObj", kImage | kButton},
      {"BtnSdkUnObj", kImage | kButton},
      {"BtnAdsObj", kImage | kButton},
      {"BtnAdsUnObj", kImage | kButton},
      {"GDPR_PolicyText", kText},
      {"GDPR_AcceptBtn", kButton},
      {"GDPR_ManageBtn", kButton},
      {"GDPR_MoreBtn1", kButton},
      {"GDPR_BackBtn2", kButton},
      {"GDPR_SaveBtn", kButton},
      {"GDPR_MoreBtn3", kButton},
      {"GDPR_ConfirmBtn", kButton},
      {"GDPR_BackBtn4", kButton},
      {"experiment_group_Debug", kText},
  };
  // The buttons and their "S" companions run from 1 to 3. The companions ask only for an image, so
  // the test does not insist that they can be pressed.
  for (int i = 1; i <= 3; ++i) {
    e.push_back({"UI_ColorBtn" + std::to_string(i), kImage | kButton});
    e.push_back({"UI_ColorBtnS" + std::to_string(i), kImage});
  }
  // Names count from 1 while the arrays that hold the references count from 0, so "View4" is
  // View[3].
  for (int i = 1; i <= 4; ++i) {
    e.push_back({"UI_Bubble" + std::to_string(i), kImage});
    e.push_back({"View" + std::to_string(i), kImage});
  }
  for (int i = 1; i <= 5; ++i) e.push_back({"UI_LevelTag" + std::to_string(i), kImage});
  // Two pictures for each of nine numbers, 18 rows in all, from "UI_D1_L" and "UI_D1_D" to
  // "UI_D9_L" and "UI_D9_D".
  for (int i = 1; i <= 9; ++i) {
    e.push_back({"UI_D" + std::to_string(i) + "_L", kImage});
    e.push_back({"UI_D" + std::to_string(i) + "_D", kImage});
  }
  return e;
}

// Counts the node itself and then everything below it, at any depth, so a second object of the
// same name shows up as 2 where a lookup by name would return just one object. The node must not
// be null. Elements that start hidden are expected to count as 1 too, so the walk has to reach
// inactive children.
int CountNamed(Transform* node, std::string_view name) {
  int n = node->GetGameObject()->Name() == name ? 1 : 0;
  for (Transform* child : node->Children()) n += CountNamed(child, name);
  return n;
}

// gtest makes a new fixture for each test and runs SetUp on it, so a test may step the world
// without disturbing the interface that the next one builds.
class ElementsTest : public InterfaceFixture {
 protected:
  // This is the scaler's own reference resolution, so the design is shown here without
  // enlargement. Other screen shapes need a fixture that builds at other sizes.
  void SetUp() override { Build(1080, 1920); }
};

TEST_F(ElementsTest, EveryNamedElementIsOneRectUnderTheCanvasWithTheComponentsItsUseNeeds) {
  Transform* canvas = ui_.MainCanvas.Get();
  ASSERT_NE(canvas, nullptr);
  for (const Element& e : Elements()) {
    SCOPED_TRACE(e.name);
    // A wrong count is recorded and the checks go on, whereas a name that is not found at all ends
    // the test at the assertion below, before the rows after it are looked at.
    EXPECT_EQ(CountNamed(canvas, e.name), 1) << "names must be unique: the components find them by name";
    GameObject* object = Find(e.name);
    ASSERT_NE(object, nullptr);
    // Asked of every row whatever its kinds, which is why kRect needs no bit of its own.
    EXPECT_NE(RectTransform::Of(object->GetTransform()), nullptr);
    EXPECT_TRUE(object->GetTransform()->IsChildOf(canvas));
    // Pairs each bit with whether the object really has that component. A new Kind needs a row
    // here as well, or asking for it would test nothing.
    const std::pair<unsigned, bool> checks[] = {
        {kImage, object->GetComponent<Image>() != nullptr},
        {kRaw, object->GetComponent<RawImage>() != nullptr},
        {kText, object->GetComponent<Text>() != nullptr},
        {kButton, object->GetComponent<Button>() != nullptr},
        {kToggle, object->GetComponent<Toggle>() != nullptr},
        {kGroup, object->GetComponent<CanvasGroup>() != nullptr},
        {kParticles, object->GetComponent<ParticleSystem>() != nullptr},
    };
    for (const auto& [kind, present] : checks) {
      // Fails only when the bit is asked for and the component is absent. "LOGO" asks for 1, so
      // the lack of a Button passes because 1 & 8 is 0; "UI_Setting" asks for 9, so it needs both
      // its Image and its Button.
      EXPECT_TRUE(present || !(e.kinds & kind)) << "missing component kind " << kind;
    }
  }
}

TEST_F(ElementsTest, TheCanvasScalesTheDesignAndTheReferencesPointAtTheNamedObjects) {
  // Stops the test here if one of the three is null, since the lines below go through them without
  // checking again.
  ASSERT_TRUE(ui_.canvas && ui_.scaler && ui_.eventSystem);
  EXPECT_EQ(ui_.canvas->GetGameObject()->Name(), "MainCanvas");
  EXPECT_EQ(ui_.eventSystem->GetGameObject()->Name(), "EventSystem");
  EXPECT_EQ(ui_.scaler->GetScreenMatchMode(), ScreenMatchMode::Expand);
  EXPECT_EQ(ui_.scaler->ReferenceResolution(), Vec2(1080, 1920));
  // The references have different component types, so they are held as Component pointers to fit
  // one table. Several rows take the last member of a numbered family, where a slip by one would
  // show: UI_D_D[8] must be the object named "UI_D9_D".
  const std::vector<std::pair<const char*, Component*>> refs = {
      {"UI_Setting", ui_.UI_Setting.Get()},
      {"UI_Book", ui_.UI_Book.Get()},
      {"BookPanel", ui_.BookPanel.Get()},
      {"UI_PreImg", ui_.preImage.Get()},
      {"UI_BubbleBundle", ui_.UI_BubbleBundle.Get()},
      {"UI_Bubble4", ui_.UI_Bubble4.Get()},
      {"UI_LevelTag5", ui_.UI_LevelTag5.Get()},
      {"UI_ColorBtnS3", ui_.UI_ColorBtnS3.Get()},
      {"UI_D9_D", ui_.UI_D_D[8].Get()},
      {"Treasure", ui_.treasureGroup.Get()},
      {"rawImage", ui_.rawImage.Get()},
      {"txt_Poster", ui_.txt_Poster.Get()},
      {"content", ui_.content.Get()},
      {"SettingLang", ui_.SettingLang.Get()},
      {"GDPR_PolicyText", ui_.TextEventHandler.Get()},
      {"PrivacyButton", ui_.PrivacyButton.Get()},
      {"GDPR_ConfirmBtn", ui_.consent.confirm4.Get()},
  };
  for (const auto& [name, component] : refs) {
    // Has to be an assertion, because the next line reads the name through this pointer.
    ASSERT_NE(component, nullptr) << name;
    EXPECT_EQ(component->GetGameObject()->Name(), name);
  }
  // This reference holds a game object, not a component, so it does not fit the table. It must be
  // the very object that carries PrivacyButton, not another with the same look.
  EXPECT_EQ(ui_.GDPRBtnObj.Get(), ui_.PrivacyButton->GetGameObject());
  EXPECT_EQ(ui_.View[3]->Name(), "View4");
}

TEST_F(ElementsTest, HiddenThingsStartHiddenAndTheLogoShows) {
  for (const char* name : {"UI_DailyModel", "UI_OfflineModel", "UI_DRGetBtn", "UI_ORGetBtn", "GDPRView",
                           "GDPRTipObj", "Treasure", "contact"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(Find(name), nullptr);
    // Asks about the whole chain of parents, so an element passes whether its own switch is off or
    // that of something above it.
    EXPECT_FALSE(Find(name)->ActiveInHierarchy());
  }
  // From here on the things are hidden by other means than the active switch: a disabled
  // component, a colour with zero alpha, or a group with zero alpha. Code that shows them has to
  // undo the same means.
  EXPECT_FALSE(ui_.FailedBG->Enabled());
  EXPECT_FALSE(ui_.UI_Ouch->Enabled());
  EXPECT_EQ(ui_.WhileScreen->GetColor().a, 0);
  EXPECT_EQ(ui_.treasureGroup->Alpha(), 0);
  EXPECT_EQ(ui_.LOGO->GetColor().a, 1);
  // One page of the dialog, and one look of each consent switch.
  int shownPages = 0;
  // Reads each page's own switch, so the count does not depend on the dialog around the pages
  // being open. Each active page adds one; the total says that a single page is on, not which one.
  for (auto& page : ui_.View) shownPages += page->ActiveSelf();
  EXPECT_EQ(shownPages, 1);
  // Two booleans that differ mean exactly one of the pair is on. Both on or both off would fail.
  EXPECT_NE(ui_.BtnSdkObj->ActiveSelf(), ui_.BtnSdkUnObj->ActiveSelf());
  EXPECT_NE(ui_.BtnAdsObj->ActiveSelf(), ui_.BtnAdsUnObj->ActiveSelf());
}

// Reads the flag directly, without fading anything or sending a touch. A new picture that fades
// but stays active has to be added to the list by hand to be covered.
TEST_F(ElementsTest, FullScreenCoversNeverSwallowTouchesWhileTheyAreFaded) {
  // The logo, the flash and the finish pictures fade to nothing but stay active: a ray cast
  // target among them would block every button under it afterwards.
  for (Image* image : {ui_.LOGO.Get(), ui_.LOGO_BG.Get(), ui_.WhileScreen.Get(), ui_.UI_BigLike.Get(),
                       ui_.UI_EndWord.Get(), ui_.UI_Title.Get()}) {
    EXPECT_FALSE(image->RaycastTarget()) << image->GetGameObject()->Name();
  }
}

TEST_F(ElementsTest, EffectsAreInPlaceWithTheirFieldsSetBeforeTheyStarted) {
  // The effect is looked up on the object itself, not on its children, so moving it to a child of
  // the button would fail here.
  auto* breath = Find("UIText_StartBtn")->GetComponent<UIBreathEffect>();
  ASSERT_NE(breath, nullptr);
  EXPECT_EQ(breath->MyScale, Vec3(1, 1, 1));
  auto* tip = Find("UI_Tips")->GetComponent<UISelfMoveEffect>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Myself, ui_.UI_Tips.Get());
  // RotateAlways reads its period when it starts: a period set afterwards would be lost.
  auto* rays = Find("FinishRays")->GetComponent<RotateAlways>();
  ASSERT_NE(rays, nullptr);
  // One second of world time turns the rays by 360 / TimeCircle degrees: a TimeCircle of 12 would
  // give 30. The absolute value accepts either direction, and the tolerance of one degree allows
  // for frame steps.
  world_.Step(1.0);
  EXPECT_NEAR(std::abs(rays->Angle()), 360.0f / rays->TimeCircle, 1.0f);
  for (const char* name :
       {"UI_LikeNumX2Btn", "UI_SkipBtn", "UI_DRDoubleBtn", "UI_ORDoubleBtn", "ADGetLikeBtn"})
    EXPECT_NE(Find(name)->GetComponent<UIBreathEffect>(), nullptr) << name;
}

// A lookup that fails must return null and not crash, since the other tests rely on that null to
// report a missing element.
TEST_F(ElementsTest, FindingAnElementThatIsNotThereGivesNothing) {
  EXPECT_EQ(Find("UI_NoSuchThing"), nullptr);
  // The search includes the canvas itself, not just what lies below it.
  EXPECT_EQ(Find("MainCanvas"), ui_.MainCanvas->GetGameObject());
  // An interface into which nothing was built has no canvas to search, and the lookup must cope
  // with that as well.
  LiveInterface empty;
  EXPECT_EQ(FindInterfaceElement(empty, "UI_Setting"), nullptr);
}

}  // namespace
}  // namespace content::testing
