#pragma once
// A sound in memory: 16-bit samples, interleaved by channel, at the rate it was recorded. Loaded
// from PCM WAV files (8 or 16 bit, mono or stereo, any rate) as the resource kind "AudioClip", or
// made in code.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/resources/asset.h"

namespace engine {

class AudioClip final : public Asset {
 public:
  /// `samples` interleaved, `channels` 1 or 2, `sampleRate` in Hz (> 0).
  AudioClip(std::vector<int16_t> samples, int channels, int sampleRate);
  ~AudioClip() override;

  /// Parses a WAV file's bytes; null after logging "Audio: <name>: <why>" when they are not a
  /// PCM WAV file of 8 or 16 bits and one or two channels, or are cut short.
  static std::shared_ptr<AudioClip> FromWav(std::span<const uint8_t> bytes, std::string_view name);
  /// Reads and parses a file; null after logging the path when it is missing or damaged.
  static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file);
  /// Makes ".wav" files load as AudioClip through Resources (done once at start-up as well).
  static void RegisterResourceKind();

  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  /// Sample frames (one sample per channel each).
  int64_t Frames() const { return static_cast<int64_t>(samples_.size()) / channels_; }
  /// Seconds.
  double Length() const { return static_cast<double>(Frames()) / sampleRate_; }
  const std::vector<int16_t>& Samples() const { return samples_; }

 private:
  std::vector<int16_t> samples_;
  int channels_;
  int sampleRate_;
};

}  // namespace engine
