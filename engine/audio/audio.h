#pragma once
// The sound output: one mixer, played either by an SDL2 audio device (a window) or by a silent
// device that advances by the frames' unscaled time (headless, tests). Every start of a sound is
// recorded in both, so that tests and the bot can see what played.
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"

namespace engine {

/// One sound started: which clip, when, how loud.
struct AudioPlay {
  std::string clip;    // the clip's resource path (or the name it was given)
  std::string source;  // the object of the source that played it
  double time = 0;     // game seconds since start (Time::TimeSinceStart)
  float volume = 1;    // as heard: the source's volume times the one-shot's scale, 0 when muted
  bool loop = false;
  bool oneShot = false;
};

class Audio {
 public:
  /// Opens the default SDL audio device (48 kHz stereo asked for; whatever it offers is used).
  /// False, after a warning, when there is none; sound then stays on the silent device.
  static bool OpenDevice();
  /// Closes any device and plays silently from now on (the state after start-up and reset).
  static void UseSilentDevice();
  static bool IsSilent();
  /// Rate and channels of the open device (the silent one: 48000, 2).
  static int DeviceRate();
  static int DeviceChannels();

  /// The mixer every source plays through; lives as long as the program.
  static AudioMixer& Mixer();

  /// Remembers a start of a sound (sources call this).
  static void Record(AudioPlay play);
  /// Every start since start-up or ClearPlayed, oldest first (the most recent kMaxKept).
  static const std::vector<AudioPlay>& Played();
  static void ClearPlayed();

  static constexpr size_t kMaxKept = 4096;
};

}  // namespace engine
