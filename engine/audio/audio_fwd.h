#pragma once
// Forward declarations of the audio module, so that headers can name its types cheaply.

namespace engine {
class AudioClip;
class AudioMixer;
class Audio;
class AudioSource;
struct AudioPlay;
}  // namespace engine
