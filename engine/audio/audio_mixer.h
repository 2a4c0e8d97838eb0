#pragma once
// The voices that are sounding and the arithmetic that turns them into one stream. Thread-safe:
// the game changes voices on the main thread while the sound device's thread mixes; one lock
// guards the table, held for one device buffer (a few milliseconds of sound) at most.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Names a voice; 0 is none. Ids are never reused.
using VoiceId = uint64_t;

class AudioMixer {
 public:
  /// Starts `clip` from its beginning. A null clip starts nothing and returns 0.
  VoiceId Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
  void Stop(VoiceId id);
  void StopAll();
  /// A paused voice keeps its place and counts as active.
  void SetPaused(VoiceId id, bool paused);
  void SetVolume(VoiceId id, float volume);
  void SetLoop(VoiceId id, bool loop);
  /// Started and neither stopped nor run to its end.
  bool IsActive(VoiceId id) const;
  bool IsPaused(VoiceId id) const;
  /// Seconds into the clip; 0 for a voice that is not active.
  double Position(VoiceId id) const;
  int ActiveCount() const;
  /// Multiplies every voice (0 to 1).
  void SetMasterVolume(float volume);
  float MasterVolume() const;

  /// Writes `frames` frames of `channels` interleaved samples at `rate` Hz to `out`: every
  /// unpaused voice resampled (linearly) to `rate`, scaled by its volume, summed and clipped to
  /// -1..1. Voices that reach their end stop (loops wrap).
  void Mix(float* out, int frames, int channels, int rate);
  /// Moves every unpaused voice on by `seconds` without producing sound (the silent device).
  void Advance(double seconds);

 private:
  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  // frames into the clip
    float volume = 1;
    bool loop = false;
    bool paused = false;
  };
  const Voice* FindLocked(VoiceId id) const;
  Voice* FindLocked(VoiceId id);

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  VoiceId nextId_ = 1;
  float master_ = 1;
};

}  // namespace engine
