// Level 1 from the start to the finish as a player plays it, every step through the pointer: the
// start button after the logo and the menu's entry, five fingers clipped and painted, a finger
// failed on purpose and tried again, home in the middle of a finger and the start button again,
// the next-finger and shot buttons, the finish screen's count-up and its next-level button. The
// scene runs as it is built; the test only watches the class-wide state and where the interface's
// elements stand.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/store/prefs.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/live/painting/paint.h"
#include "game/live/state/load_and_parse_xml.h"
#include "game/live/state/object_data.h"
#include "game/shared/photo.h"
#include "tests/support/live_world.h"
#include "tests/support/screen_press.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::testing::LiveWorld;

class LevelPlay : public ::testing::Test {
 protected:
  /// Whether finger f's nail shows paint (its render target differs from the clean nail).
  static bool Painted(int f) {
    const auto target = ObjectData::RenderTextrueRegister(f);
    const auto pixels = target->GetPixels();
    const engine::Color clean = pixels.front();
    for (const engine::Color& c : pixels) {
      if (c != clean) return true;
    }
    return false;
  }

  static UIControl& Ui() { return *UIControl::Instance.Get(); }

  /// Runs frames until `done` holds, at most `seconds` of game time; whether it holds.
  bool WaitFor(const std::function<bool()>& done, double seconds) {
    for (int frames = 0; !done(); ++frames) {
      if (frames * engine::Time::FixedDeltaTime() > seconds) return false;
      live_.pointer.StepFrame();
    }
    return true;
  }

  /// Whether the element called `name` stands at its place `in` (its anchored position).
  static bool StandsAt(const std::string& name, Vec3 in) {
    GameObject* object = GameObject::Find(name);
    if (!object) return false;
    const engine::Vec2 at = engine::RectTransform::Of(object->GetTransform())->AnchoredPosition();
    return std::hypot(at.x - in.x, at.y - in.y) < 0.5f;
  }

  /// Waits up to `seconds` for the button called `name` to come in to `in`, then taps its middle.
  void TapWhenIn(const std::string& name, Vec3 in, double seconds) {
    ASSERT_TRUE(WaitFor([&] { return StandsAt(name, in); }, seconds)) << name << " never came in";
    engine::testing::TapScreen(live_.pointer, engine::testing::ScreenCentreOf(*GameObject::Find(name)));
  }

  /// The logo, or the way back from play, and then the menu's entry: the start button acts.
  void WaitForTheMenu() {
    ASSERT_TRUE(WaitFor([] { return UIControl::shared.UIState == UIControl::Screen::MainMenu && Data::shared.isMenu == 1; }, 5))
        << UIControl::shared.UIState << "/" << UIControl::shared.UIWanna;
  }

  /// The start button, and the menu's exit until play is on the screen.
  void TapStart() {
    engine::testing::TapScreen(live_.pointer,
                               engine::testing::ScreenCentreOf(*GameObject::Find("UIText_StartBtn")));
    EXPECT_EQ(UIControl::shared.UIWanna, UIControl::Screen::InGame) << "the start button took the tap";
    ASSERT_TRUE(WaitFor([] { return UIControl::shared.UIState == UIControl::Screen::InGame; }, 2));
  }

  /// The current finger clipped and painted, the touch lifted.
  void PlayFinger() {
    ASSERT_TRUE(live_.Clip()) << "finger " << Data::shared.FingerId;
    ASSERT_EQ(Paint::Instance->state, Data::BRUSH);
    ASSERT_TRUE(live_.PaintCells(10));
    live_.Lift();
  }

  /// The next-finger button once it has come in, and the 2 s the next finger takes to come in.
  void NextFinger() {
    const int finger = Data::shared.FingerId;
    TapWhenIn("UI_NextFingerBtn", Ui().v3_NextFingerBtn_In, 5);
    live_.pointer.Step(2.05);
    ASSERT_EQ(Data::shared.FingerId, finger + 1);
  }

  LiveWorld live_;
};

TEST_F(LevelPlay, LevelOneFromTheStartToTheFinish) {
  GameManger& manager = *GameManger::Instance;
  WaitForTheMenu();
  TapStart();
  live_.pointer.Step(0.55);  // the first finger's 2 s, counted from the tap
  ASSERT_EQ(Data::shared.LEVEL, 1);
  ASSERT_EQ(Data::shared.FingerId, 1);

  PlayFinger();
  NextFinger();

  // Finger 2: one piece cut, then the clippers pressed on the skin until the hand gives out.
  ASSERT_TRUE(live_.Clip(1));
  ASSERT_TRUE(live_.HurtUntilFailed());
  live_.Lift();
  EXPECT_EQ(UIControl::shared.UIState, UIControl::Screen::FailedGame);
  TapWhenIn("UI_TryAgainBtn", Ui().v3_TryAgainBtn_In, 3);
  EXPECT_EQ(UIControl::shared.UIState, UIControl::Screen::InGame);
  EXPECT_EQ(Data::shared.HP, 3);
  EXPECT_EQ(static_cast<int>(live_.PiecesToCut().size()), Data::shared.SHELLCOUNT) << "a whole shell set again";
  EXPECT_EQ(Data::shared.SHELLCOUNT, LoadAndParseXML::GetKeyByKey(1, 2)->ShellCount);
  EXPECT_TRUE(Painted(1) && !Painted(2));
  PlayFinger();
  NextFinger();

  // Finger 3: one piece cut, then home and back.
  ASSERT_TRUE(live_.Clip(1));
  live_.Lift();
  TapWhenIn("UI_HomeBtn", Ui().V3_HomeBtn_In, 1);
  ASSERT_NE(GameObject::Find("LeaveDialog"), nullptr) << "a level worked on asks before it is left";
  EXPECT_EQ(UIControl::shared.UIWanna, UIControl::Screen::InGame) << "nothing moves before the answer";
  engine::testing::TapScreen(live_.pointer, engine::testing::ScreenCentreOf(*GameObject::Find("LeaveConfirmBtn")));
  EXPECT_EQ(UIControl::shared.UIWanna, UIControl::Screen::MainMenu) << "the leave answer took the tap";
  EXPECT_EQ(GameObject::Find("LeaveDialog"), nullptr) << "and the question went";
  WaitForTheMenu();
  EXPECT_EQ(Data::shared.FingerId, 3);
  EXPECT_TRUE(Painted(1) && Painted(2)) << "the finished fingers keep their paint in the menu";
  TapStart();
  EXPECT_EQ(Data::shared.FingerId, 3);
  EXPECT_EQ(static_cast<int>(live_.PiecesToCut().size()), LoadAndParseXML::GetKeyByKey(1, 3)->ShellCount)
      << "the resumed finger starts again from clipping";
  EXPECT_EQ(Paint::Instance->state, Data::NAILCLIPPERS);
  PlayFinger();
  NextFinger();

  PlayFinger();
  NextFinger();
  ASSERT_EQ(Data::shared.FingerId, 5);
  PlayFinger();
  for (int f = 1; f <= 5; ++f) EXPECT_TRUE(Painted(f)) << "finger " << f;

  // The shot, and the finish screen's likes counted up onto the level's award.
  const int likesBefore = Data::shared.LikeNum;
  TapWhenIn("UI_ShotBtn", Ui().v3_ShotBtn_In, 5);
  const double shotAt = engine::Time::TimeSinceStart();
  EXPECT_EQ(UIControl::shared.UIState, UIControl::Screen::FinishGame);
  const int award = UIControl::shared.FinishGame_LikeWillGet;
  EXPECT_GE(award, 150);
  EXPECT_LE(award, 199);
  live_.pointer.Step(3.1);
  ASSERT_TRUE(manager.rawImage->GetTexture());
  EXPECT_EQ(manager.rawImage->GetTexture()->Width(), Photo::RectOf(1080, 1920).side);
  EXPECT_EQ(manager.txt_Poster->GetText(), LoadAndParseXML::GetKeyByKey(1, 5)->Poster);
  int photos = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Photo::GalleryFolder())) {
    photos += engine::Texture2D::LoadPng(entry.path()) != nullptr;
  }
  EXPECT_EQ(photos, 1) << "the gallery keeps the level's photo";
  EXPECT_EQ(Ui().FinishGame_LikeNumForLevelDisplay, award);
  EXPECT_EQ(live_.scene.ui.UIText_LikeNumForLevel->GetText(), std::to_string(award));
  EXPECT_EQ(Data::shared.LikeNum, likesBefore + award);
  EXPECT_EQ(engine::Prefs::GetInt("LikeNum"), Data::shared.LikeNum) << "the likes are kept";

  TapWhenIn("UI_NextLevelBtn", Ui().V3_NextLevelBtn_In, 6);
  EXPECT_GE(engine::Time::TimeSinceStart() - shotAt, 7.0) << "the next-level button waits out the finish";
  EXPECT_EQ(UIControl::shared.UIState, UIControl::Screen::InGame);
  live_.pointer.Step(2.05);
  EXPECT_EQ(Data::shared.LEVEL, 2);
  EXPECT_EQ(Data::shared.FingerId, 1);
  EXPECT_FALSE(Painted(1)) << "a fresh hand";
  EXPECT_EQ(Data::shared.LikeNum, likesBefore + award) << "the count-up awarded the likes once";
}

}  // namespace
