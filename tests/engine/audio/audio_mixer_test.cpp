/*
 * Mixes voices made of a few samples and compares the float output, then moves time on without
 * output. Mix fills a buffer and Advance just moves positions; both drop voices that have ended.
 * Most levels are powers of two, so dividing by 32768 is exact.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::shared_ptr<AudioClip> Clip(std::vector<int16_t> samples, int channels, int rate) {
  return std::make_shared<AudioClip>(std::move(samples), channels, rate);
}

TEST(AudioMixerTest, AVoiceAtTheDeviceRateIsCopiedScaledByItsVolume) {
  AudioMixer mixer;
  mixer.Start(Clip({16384, -16384, 8192}, 1, 48000), 0.5f, false);
  // Filled with 9 so that the silent fourth frame must be written, not left alone. The first
  // sample gives 16384 / 32768 * 0.5 = 0.25.
  std::vector<float> out(2 * 4, 9.0f);
  mixer.Mix(out.data(), 4, 2, 48000);
  const std::vector<float> expected = {0.25f, 0.25f, -0.25f, -0.25f, 0.125f, 0.125f, 0, 0};
  EXPECT_EQ(out, expected) << "mono to both channels; silence once the clip ends";
  EXPECT_EQ(mixer.ActiveCount(), 0) << "a voice that ran out is gone";
}

TEST(AudioMixerTest, SlowerClipsAreResampledByInterpolation) {
  AudioMixer mixer;
  mixer.Start(Clip({0, 16384, 0}, 1, 24000), 1, false);
  std::vector<float> out(5);
  // At half the device rate each output frame moves half a sample, to positions 0, 0.5, 1, 1.5 and
  // 2. Position 0.5 falls midway between levels 0 and 0.5, hence 0.25.
  mixer.Mix(out.data(), 5, 1, 48000);
  const std::vector<float> expected = {0, 0.25f, 0.5f, 0.25f, 0};
  EXPECT_EQ(out, expected);
}

TEST(AudioMixerTest, StereoIsKeptOrFoldedAndTheSumIsClipped) {
  AudioMixer mixer;
  mixer.Start(Clip({32767, -32768}, 2, 48000), 1, false);
  mixer.Start(Clip({32767, 0}, 2, 48000), 1, false);
  std::vector<float> stereo(2);
  // Left adds up to 65534 / 32768, just under 2, and is clipped. Each clip is one frame long, so
  // neither voice is left for the mono mix below.
  mixer.Mix(stereo.data(), 1, 2, 48000);
  EXPECT_EQ(stereo, (std::vector<float>{1.0f, -1.0f})) << "left clipped at 1, right alone";

  mixer.Start(Clip({16384, -16384}, 2, 48000), 1, false);
  float mono = 5;
  mixer.Mix(&mono, 1, 1, 48000);
  EXPECT_EQ(mono, 0) << "folded to one channel the two sides cancel";
}

TEST(AudioMixerTest, LoopsWrapPausedVoicesWaitAndStoppedOnesGo) {
  AudioMixer mixer;
  VoiceId loop = mixer.Start(Clip({8192, 16384}, 1, 48000), 1, true);
  std::vector<float> out(5);
  mixer.Mix(out.data(), 5, 1, 48000);
  EXPECT_EQ(out, (std::vector<float>{0.25f, 0.5f, 0.25f, 0.5f, 0.25f}));
  EXPECT_TRUE(mixer.IsActive(loop));

  mixer.SetPaused(loop, true);
  mixer.Mix(out.data(), 5, 1, 48000);
  EXPECT_EQ(out, std::vector<float>(5, 0.0f));
  EXPECT_TRUE(mixer.IsActive(loop)) << "paused is still there";
  mixer.Stop(loop);
  EXPECT_FALSE(mixer.IsActive(loop));
  EXPECT_EQ(mixer.Start(nullptr, 1, false), 0u);
}

TEST(AudioMixerTest, AdvancingSilentlyEndsVoicesOnTime) {
  AudioMixer mixer;
  VoiceId shortOne = mixer.Start(Clip(std::vector<int16_t>(1000, 0), 1, 10000), 1, false);  // 0.1 s
  VoiceId looping = mixer.Start(Clip(std::vector<int16_t>(1000, 0), 1, 10000), 1, true);
  mixer.Advance(0.05);
  EXPECT_TRUE(mixer.IsActive(shortOne));
  EXPECT_NEAR(mixer.Position(shortOne), 0.05, 1e-9);
  // 0.11 s have now passed: the 0.1 s clip is over, and the looping one is 0.01 s into its second
  // pass.
  mixer.Advance(0.06);
  EXPECT_FALSE(mixer.IsActive(shortOne));
  EXPECT_TRUE(mixer.IsActive(looping));
  EXPECT_NEAR(mixer.Position(looping), 0.01, 1e-6) << "wrapped round";
}

}  // namespace
}  // namespace engine
