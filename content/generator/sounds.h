#pragma once
// The game's sounds, synthesised: the clipper's snip, the camera shutter and the background music
// loop. All are 16-bit PCM mono WAV at 44100 Hz.
#include <cstdint>
#include <vector>

#include "content/generator/art_job.h"

namespace contentgen {

inline constexpr int kSampleRate = 44100;

/// "Sounds/Cut", "Sounds/Shutter", "Sounds/Music".
std::vector<SoundJob> SoundJobs();

/// A WAV file of `samples` (-1..1, clipped), 16-bit PCM mono at kSampleRate.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples);

/// The sounds as samples (-1..1).
std::vector<float> CutSound();
std::vector<float> ShutterSound();
/// Loops seamlessly: the last sample leads into the first as any two neighbours do.
std::vector<float> MusicLoop();

}  // namespace contentgen
