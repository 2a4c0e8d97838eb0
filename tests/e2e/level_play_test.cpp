// Level 1 from the start to the finish through the pointer: five fingers clipped and painted, a
// finger failed on purpose and played again, a return to the menu in the middle of a finger and
// the resume, then the photo and the next level. The screen state machine's buttons (the start,
// home, try-again, next-finger, shot and next-level buttons) are pressed here through the level
// controller's own entries when the interface offers them.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/flow/photo.h"
#include "game/flow/seams.h"
#include "game/painting/paint.h"
#include "game/state/load_and_parse_xml.h"
#include "game/state/object_data.h"
#include "tests/support/live_world.h"

namespace {

using engine::GameObject;
using engine::testing::LiveWorld;

struct Offers : UIControlCalls {
  int nextFinger = 0, shot = 0, failed = 0;
  void CanBeNextFinger() override { ++nextFinger; }
  void CanBeShot() override { ++shot; }
  void LevelFailed() override { ++failed; }
};

class LevelPlay : public ::testing::Test {
 protected:
  void SetUp() override { Seams::SetUI(offers_); }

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

  /// The current finger clipped and painted until its finish offer is made.
  void PlayFinger(int offersBefore, int& offer) {
    ASSERT_TRUE(live_.Clip()) << "finger " << Data::FingerId;
    ASSERT_EQ(Paint::Instance->state, Data::BRUSH);
    ASSERT_TRUE(live_.PaintCells(10));
    live_.Lift();
    for (int frames = 0; offer == offersBefore && frames < 300; ++frames) live_.pointer.StepFrame();
    ASSERT_EQ(offer, offersBefore + 1) << "finger " << Data::FingerId << "'s finish offer";
  }

  /// The next-finger button, and the 2 s the finger takes to come in.
  void NextFinger() {
    GameManger::Instance->NextFinger();
    live_.pointer.Step(2.05);
  }

  LiveWorld live_;
  std::shared_ptr<Offers> offers_ = std::make_shared<Offers>();
};

TEST_F(LevelPlay, LevelOneFromTheStartToTheFinish) {
  GameManger& manager = *GameManger::Instance;
  // The menu's entry leaves the menu flag set; the start button then brings play in.
  Data::isMenu = 1;
  UIControl::UIState = UIControl::UIWanna = "InGame";
  manager.BackToPlay();
  live_.pointer.Step(2.05);
  ASSERT_EQ(Data::LEVEL, 1);
  ASSERT_EQ(Data::FingerId, 1);

  PlayFinger(0, offers_->nextFinger);
  NextFinger();
  ASSERT_EQ(Data::FingerId, 2);

  // Finger 2: one piece cut, then the clippers pressed on the skin until the hand gives out.
  ASSERT_TRUE(live_.Clip(1));
  ASSERT_TRUE(live_.HurtUntilFailed());
  live_.Lift();
  EXPECT_EQ(offers_->failed, 1);
  manager.RePlay();  // try again
  EXPECT_EQ(Data::HP, 3);
  EXPECT_EQ(static_cast<int>(live_.PiecesToCut().size()), Data::SHELLCOUNT) << "a whole shell set again";
  EXPECT_EQ(Data::SHELLCOUNT, LoadAndParseXML::GetKeyByKey(1, 2)->ShellCount);
  EXPECT_TRUE(Painted(1) && !Painted(2));
  PlayFinger(1, offers_->nextFinger);
  NextFinger();

  // Finger 3: one piece cut, then home and back.
  ASSERT_TRUE(live_.Clip(1));
  live_.Lift();
  manager.BackToMenu();
  UIControl::UIState = UIControl::UIWanna = "MainMenu";
  live_.pointer.Step(1.0);
  EXPECT_EQ(Data::FingerId, 3);
  EXPECT_TRUE(Painted(1) && Painted(2)) << "the finished fingers keep their paint in the menu";
  Data::isMenu = 1;
  UIControl::UIState = UIControl::UIWanna = "InGame";
  manager.BackToPlay();
  live_.pointer.Step(1.25);
  EXPECT_EQ(Data::FingerId, 3);
  EXPECT_EQ(static_cast<int>(live_.PiecesToCut().size()), LoadAndParseXML::GetKeyByKey(1, 3)->ShellCount)
      << "the resumed finger starts again from clipping";
  EXPECT_EQ(Paint::Instance->state, Data::NAILCLIPPERS);
  PlayFinger(2, offers_->nextFinger);
  NextFinger();

  PlayFinger(3, offers_->nextFinger);
  NextFinger();
  ASSERT_EQ(Data::FingerId, 5);
  PlayFinger(0, offers_->shot);
  for (int f = 1; f <= 5; ++f) EXPECT_TRUE(Painted(f)) << "finger " << f;

  // The shot, and the finish screen's likes.
  manager.TakePitrue();
  EXPECT_GE(UIControl::FinishGame_LikeWillGet, 150);
  EXPECT_LE(UIControl::FinishGame_LikeWillGet, 199);
  live_.pointer.Step(3.1);
  ASSERT_TRUE(manager.rawImage->GetTexture());
  EXPECT_EQ(manager.rawImage->GetTexture()->Width(), Photo::RectOf(1080, 1920).side);
  EXPECT_EQ(manager.txt_Poster->GetText(), LoadAndParseXML::GetKeyByKey(1, 5)->Poster);
  int photos = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Photo::GalleryFolder())) {
    photos += engine::Texture2D::LoadPng(entry.path()) != nullptr;
  }
  EXPECT_EQ(photos, 1) << "the gallery keeps the level's photo";

  manager.NextLevel();  // the finish screen's next-level button
  live_.pointer.Step(2.05);
  EXPECT_EQ(Data::LEVEL, 2);
  EXPECT_EQ(Data::FingerId, 1);
  EXPECT_FALSE(Painted(1)) << "a fresh hand";
}

}  // namespace
