/*
 * Drives one AudioSource through the frames of a test world and reads the results back from Audio.
 * What was played is checked in the list from Audio::Played, and what still sounds by the mixer's
 * voice count. Playback moves along with frame time, so world.Step is what makes a clip progress
 * or end. The last test alone opens a device, through SDL's dummy driver.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform::InitHeadless(1080, 1920); }

  // Builds a mono clip at 8000 Hz whose length comes out as the seconds asked for: 0.25 s is 2000
  // samples. The path set here is the name that play records show; no file is read.
  static std::shared_ptr<AudioClip> Clip(const char* name, double seconds) {
    auto clip =
        std::make_shared<AudioClip>(std::vector<int16_t>(static_cast<size_t>(seconds * 8000), 100), 1, 8000);
    clip->SetPath(name);
    return clip;
  }

  // Must be declared before source, whose initialiser creates its object in this world.
  testing::TestWorld world;
  AudioSource* source = world.Create("GameManger")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, HeadlessPlaysAreRecordedWithTimeAndVolume) {
  world.Step(0.5);
  source->SetVolume(0.8f);
  source->SetClip(Clip("Audio/bgm", 10));
  source->SetLoop(true);
  source->Play();
  // A one-shot's own volume multiplies the source's: 0.8 * 0.5 = 0.4.
  source->PlayOneShot(Clip("Audio/cut", 0.2), 0.5f);
  source->SetMute(true);
  source->PlayOneShot(Clip("Audio/shot", 0.2));

  const auto& played = Audio::Played();
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].clip, "Audio/bgm");
  EXPECT_EQ(played[0].source, "GameManger");
  EXPECT_NEAR(played[0].time, 0.5, 1e-6);
  EXPECT_FLOAT_EQ(played[0].volume, 0.8f);
  EXPECT_TRUE(played[0].loop);
  EXPECT_FALSE(played[0].oneShot);
  EXPECT_EQ(played[1].clip, "Audio/cut");
  EXPECT_FLOAT_EQ(played[1].volume, 0.4f);
  EXPECT_TRUE(played[1].oneShot);
  EXPECT_FLOAT_EQ(played[2].volume, 0) << "muted sounds are silent but still recorded";
  EXPECT_TRUE(Audio::IsSilent());
}

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInFrameTime) {
  source->SetClip(Clip("Audio/cut", 0.25));
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  world.Step(0.2);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->PlaybackTime(), 0.2, 1e-3);
  world.Step(0.1);
  EXPECT_FALSE(source->IsPlaying());

  source->SetLoop(true);
  source->Play();
  world.Step(1.0);
  EXPECT_TRUE(source->IsPlaying()) << "a loop keeps going";
}

TEST_F(AudioSourceTest, PauseHoldsStopEndsAndDisablingStops) {
  source->SetClip(Clip("Audio/bgm", 5));
  source->Play();
  world.Step(1.0);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  // This second must not count: the place stays at 1.0 of 5 s.
  world.Step(1.0);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->PlaybackTime(), 1.0, 1e-3) << "a pause holds the place";

  source->PlayOneShot(Clip("Audio/cut", 3));
  // The one-shot has a voice of its own beside the clip's.
  EXPECT_EQ(Audio::Mixer().ActiveCount(), 2);
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(Audio::Mixer().ActiveCount(), 0) << "the one-shot stops with it";
}

TEST_F(AudioSourceTest, ADestroyedSourceFallsSilent) {
  source->SetClip(Clip("Audio/bgm", 5));
  source->Play();
  // Takes effect without a frame step, and source must not be used afterwards.
  DestroyImmediate(source->GetGameObject());
  EXPECT_EQ(Audio::Mixer().ActiveCount(), 0);
}

TEST_F(AudioSourceTest, AMissingClipIsSilence) {
  source->Play();
  source->PlayOneShot(nullptr);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(Audio::Played().empty());
  EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

// SDL's dummy driver runs a real device thread without sound hardware: the hand-off to the mixer
// is exercised, not the sound.
TEST_F(AudioSourceTest, TheSdlDeviceOpensAndCloses) {
  // SDL picks its driver when audio is initialised, so this must come before OpenDevice.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(Audio::OpenDevice());
  EXPECT_FALSE(Audio::IsSilent());
  EXPECT_GT(Audio::DeviceRate(), 0);
  source->SetClip(Clip("Audio/bgm", 0.5));
  source->Play();
  world.Step(0.1);
  source->SetVolume(0.3f);
  source->Stop();
  Audio::UseSilentDevice();
  EXPECT_TRUE(Audio::IsSilent());
}

}  // namespace
}  // namespace engine
