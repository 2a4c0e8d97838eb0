// The shot at the end of a level, without a GPU: the frame reads back black, and the level still
// completes with its photo, its gallery file and its caption.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/shared/photo.h"
#include "tests/game/live/flow/flow_field.h"

namespace {

using engine::GameObject;

class ThePhoto : public flow_testing::FlowField {};

TEST_F(ThePhoto, StagesTheHandTakesThePictureAndTypesTheCaption) {
  Start();
  auto shutter = std::make_shared<engine::AudioClip>(std::vector<int16_t>(480, 100), 1, 48000);
  manager_->audio_Shot = shutter;
  GameObject* bottle = world_.Create("NailOil_B");
  manager_->NailOil_B = bottle;
  Data::Setting_Sound(true);
  Play(7);
  UIControl::shared.FinishGame_LikeWillGet = 0;
  engine::Audio::ClearPlayed();
  calls_->log.clear();

  manager_->TakePitrue();
  EXPECT_GE(UIControl::shared.FinishGame_LikeWillGet, 200);
  EXPECT_LE(UIControl::shared.FinishGame_LikeWillGet, 298);
  ASSERT_EQ(engine::Audio::Played().size(), 1u) << "the camera's sound";
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("BigHand").empty()) << "the hand is out of the picture";
  EXPECT_TRUE(bottle->ActiveSelf()) << "the bottle of shape B is in it";
  EXPECT_FALSE(manager_->tool->GetGameObject()->ActiveSelf());
  EXPECT_EQ(calls_->log, (std::vector<std::string>{"BubbleReady", "InGameReady"}));
  EXPECT_FALSE(photo_->GetGameObject()->ActiveSelf()) << "taken once the frame is drawn";

  world_.StepFrames(1);
  ASSERT_TRUE(photo_->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(photo_->GetTexture());
  EXPECT_EQ(photo_->GetTexture()->Width(), 748);
  EXPECT_EQ(photo_->GetTexture()->GetPixel(10, 10), engine::Color(0, 0, 0, 1))
      << "no GPU: black, still a photo";
  EXPECT_FALSE(bottle->ActiveSelf());
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Photo::GalleryFolder())) {
    EXPECT_EQ(entry.path().filename().string().rfind("level007-", 0), 0u) << entry.path();
    kept += engine::Texture2D::LoadPng(entry.path()) != nullptr;
  }
  EXPECT_EQ(kept, 1);

  world_.Step(0.95);
  EXPECT_EQ(caption_->GetText(), "");
  world_.Step(1.1);
  const std::string typed = caption_->GetText();
  EXPECT_FALSE(typed.empty());
  EXPECT_LT(typed.size(), std::string("L7_F5 poster").size()) << "typed over two seconds";
  world_.Step(1.0);
  EXPECT_EQ(caption_->GetText(), "L7_F5 poster") << "the thumb row's caption";
}

// From the second layer on the carving brush is forced every frame, and with it the contact marker;
// the shot puts the tool away, and the marker must stay out of the picture with it.
TEST_F(ThePhoto, KeepsTheContactMarkerOutOfThePictureOfAMultiLayerThumb) {
  rows_[{7, 5}] = {2, 3, 0};
  Start();
  Play(7);
  for (int f = 2; f <= 5; ++f) {
    manager_->NextFinger();
    world_.Step(2.1);
  }
  ASSERT_EQ(Data::shared.FingerId, 5);
  manager_->isNextStep = true;
  UIControl::OfferNextStepTips(true);
  manager_->LoadNextStype();
  ASSERT_EQ(GameManger::shared.index, 2);
  world_.StepFrames(2);
  GameObject* marker = contact_->GetGameObject();
  ASSERT_TRUE(marker->ActiveSelf()) << "the carving brush shows where it works";

  manager_->TakePitrue();
  world_.StepFrames(1);
  ASSERT_TRUE(photo_->GetGameObject()->ActiveSelf()) << "the photo is taken";
  EXPECT_FALSE(marker->ActiveSelf()) << "not in the picture";
  world_.Step(0.5);
  EXPECT_FALSE(marker->ActiveSelf()) << "nor over the finish";
}

}  // namespace
