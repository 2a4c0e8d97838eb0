/*
 * Turns hand-built WAV bytes into clips and checks both outcomes: samples of the right shape, or
 * null with an error in the log. The first two tests hand the bytes straight to
 * AudioClip::FromWav, good files first and then damaged ones. The last writes files to a temporary
 * folder and loads them through Resources, which adds lookup by path and sharing. Each test asks
 * the log as well as the result, because a refusal must say which file and why.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "tests/engine/audio/wav_maker.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

using testing::MakeWav;
using testing::Samples16;
using testing::WavSpec;

class AudioClipTest : public ::testing::Test {
 protected:
  testing::TestWorld world;
};

TEST_F(AudioClipTest, ValidPcmFilesOfEveryShapeParse) {
  struct Case {
    const char* what;
    WavSpec wav;
    int channels;
    int rate;
    std::vector<int16_t> samples;
  };
  // The expected samples are 16-bit whatever the file holds. WAV stores 8-bit samples unsigned
  // with silence at 128, so a byte b becomes (b - 128) * 256: 0 gives -32768, 128 gives 0 and 255
  // gives 32512.
  const Case cases[] = {
      {"16-bit mono",
       {.channels = 1, .rate = 22050, .bits = 16, .data = Samples16({0, 12345, -12345, -32768})},
       1,
       22050,
       {0, 12345, -12345, -32768}},
      {"16-bit stereo",
       {.channels = 2, .rate = 44100, .bits = 16, .data = Samples16({100, -100, 32767, 5})},
       2,
       44100,
       {100, -100, 32767, 5}},
      {"8-bit mono",
       {.channels = 1, .rate = 8000, .bits = 8, .data = {0, 128, 255}},
       1,
       8000,
       {-32768, 0, 32512}},
      {"8-bit stereo",
       {.channels = 2, .rate = 11025, .bits = 8, .data = {64, 192}},
       2,
       11025,
       {-16384, 16384}},
      {"extensible header",
       {.channels = 2, .rate = 48000, .bits = 16, .data = Samples16({7, 8}), .extensible = true},
       2,
       48000,
       {7, 8}},
      {"odd chunk padded",
       {.channels = 1, .rate = 16000, .bits = 16, .data = Samples16({42}), .oddChunkBeforeData = true},
       1,
       16000,
       {42}},
  };
  for (const Case& c : cases) {
    auto clip = AudioClip::FromWav(MakeWav(c.wav), c.what);
    ASSERT_TRUE(clip) << c.what;
    EXPECT_EQ(clip->Channels(), c.channels) << c.what;
    EXPECT_EQ(clip->SampleRate(), c.rate) << c.what;
    EXPECT_EQ(clip->Samples(), c.samples) << c.what;
    // A frame holds one sample per channel, so the four stereo samples of the second case make two
    // frames.
    EXPECT_EQ(clip->Frames(), static_cast<int64_t>(c.samples.size()) / c.channels) << c.what;
  }
  EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(AudioClipTest, DamagedFilesAreNamedInTheLogAndGiveNothing) {
  WavSpec good{.data = Samples16({1, 2, 3, 4})};
  auto truncated = MakeWav(good);
  // The data chunk still declares 8 bytes, but only 5 are left.
  truncated.resize(truncated.size() - 3);
  auto notWave = MakeWav(good);
  notWave[8] = 'X';
  auto noData = MakeWav(good);
  // Keeps the 12-byte RIFF header, the 8-byte chunk header and the 16-byte format body, so the
  // file ends where the data tag would begin.
  noData.resize(12 + 8 + 16);
  auto noFormat = MakeWav(good);
  noFormat[12] = 'j';  // the format chunk becomes an unknown one
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* why;
  };
  const Case cases[] = {
      {"empty", {}, "not a RIFF/WAVE file"},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}, "not a RIFF/WAVE file"},
      {"not wave", notWave, "not a RIFF/WAVE file"},
      {"truncated data", truncated, "truncated"},
      {"no data chunk", noData, "no data chunk"},
      {"no format chunk", noFormat, "no format chunk"},
      {"24-bit", MakeWav({.bits = 24, .data = {0, 0, 0}}), "24-bit samples are not supported"},
      {"float", MakeWav({.format = 3, .bits = 16, .data = {0, 0}}), "is not PCM"},
      {"six channels", MakeWav({.channels = 6, .bits = 16, .data = Samples16({0, 0, 0, 0, 0, 0})}),
       "6 channels are not supported"},
      {"no rate", MakeWav({.rate = 0, .data = Samples16({0})}), "not plausible"},
  };
  for (const Case& c : cases) {
    // Without this, a message from an earlier case could satisfy the checks below.
    Log::Clear();
    EXPECT_EQ(AudioClip::FromWav(c.bytes, std::string("Sounds/") + c.what), nullptr) << c.what;
    EXPECT_TRUE(Log::Contains(std::string("Audio: Sounds/") + c.what, LogLevel::Error)) << c.what;
    EXPECT_TRUE(Log::Contains(c.why, LogLevel::Error)) << c.what << ": expected '" << c.why << "'";
  }
}

TEST_F(AudioClipTest, ClipsLoadThroughTheResourceStoreByPath) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "Audio");
  auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are flushed to the
    // file before anything loads it.
    std::ofstream(dir.Path() / "Audio" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  write("Cut.wav", MakeWav({.rate = 8000, .data = Samples16(std::vector<int16_t>(800, 3))}));
  write("broken.wav", {'R', 'I', 'F', 'F', 1, 2});
  Resources::SetRoot(dir.Path());

  // The file is Cut.wav in Audio, so the lookup ignores case and supplies the extension. 800
  // samples at 8000 Hz last 0.1 s.
  auto cut = Resources::Load<AudioClip>("audio/cut");
  ASSERT_TRUE(cut);
  EXPECT_DOUBLE_EQ(cut->Length(), 0.1);
  EXPECT_EQ(cut->Path(), "audio/cut");
  EXPECT_EQ(Resources::Load<AudioClip>("Audio/Cut"), cut) << "one shared clip per path";

  EXPECT_EQ(Resources::Load<AudioClip>("Audio/broken"), nullptr);
  EXPECT_TRUE(Log::Contains("broken.wav", LogLevel::Error));
  EXPECT_EQ(AudioClip::LoadWav(dir.Path() / "missing.wav"), nullptr);
  EXPECT_TRUE(Log::Contains("missing.wav: cannot be read", LogLevel::Error));
}

}  // namespace
}  // namespace engine
