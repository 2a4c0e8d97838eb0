#include "engine/audio/audio.h"

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/core/frame_systems.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int kSilentRate = 48000;
constexpr int kSilentChannels = 2;

// What the device thread reads: written before the device is unpaused and not changed while it
// plays, so the thread needs no lock for it.
struct DeviceFormat {
  int rate = kSilentRate;
  int channels = kSilentChannels;
};

struct AudioState {
  SDL_AudioDeviceID device = 0;
  DeviceFormat format;
  int pauseListener = 0;
  std::vector<AudioPlay> played;

  ~AudioState() { Close(); }
  void Close() {
    if (device) {
      SDL_CloseAudioDevice(device);  // waits for the device thread to leave the callback
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    device = 0;
    format = DeviceFormat{};
    if (pauseListener) Application::RemoveListener(pauseListener);
    pauseListener = 0;
  }
};

// The mixer outlives the state, so that the device thread, stopped by the state's destructor,
// never mixes into a destroyed table.
AudioMixer& TheMixer() {
  static AudioMixer mixer;
  return mixer;
}

AudioState& State() {
  static AudioState state;
  return state;
}

const StaticReset kReset("Audio", [] {
  auto& s = State();
  s.Close();
  s.played.clear();
  TheMixer().StopAll();
  TheMixer().SetMasterVolume(1);
});

void Callback(void*, Uint8* stream, int bytes) {
  const DeviceFormat& f = State().format;
  const int frames = bytes / static_cast<int>(sizeof(float)) / f.channels;
  TheMixer().Mix(reinterpret_cast<float*>(stream), frames, f.channels, f.rate);
}

// Headless, sounds still take their time: they end when the frames' time says they would.
void EnsureSilentClock() {
  if (State().device) return;
  FrameSystems::Set(FrameSystem::SoundClock, [] {
    if (!State().device) TheMixer().Advance(Time::UnscaledDeltaTime());
  });
}

}  // namespace

bool Audio::OpenDevice() {
  auto& s = State();
  s.Close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("Audio: no sound ({}); playing silently", SDL_GetError());
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = Callback;
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(
      nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (!device || have.channels < 1 || have.freq < 1) {
    Log::Warning("Audio: no sound device ({}); playing silently", SDL_GetError());
    if (device) SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  s.device = device;
  s.format = {have.freq, have.channels};
  // A minimised game is silent, as a phone's is in the background.
  s.pauseListener = Application::AddPauseListener([](bool paused) {
    if (State().device) SDL_PauseAudioDevice(State().device, paused ? 1 : 0);
  });
  SDL_PauseAudioDevice(device, 0);
  Log::Info("Audio: device open, {} Hz, {} channels", have.freq, static_cast<int>(have.channels));
  return true;
}

void Audio::UseSilentDevice() {
  State().Close();
  EnsureSilentClock();
}

bool Audio::IsSilent() { return State().device == 0; }
int Audio::DeviceRate() { return State().format.rate; }
int Audio::DeviceChannels() { return State().format.channels; }
AudioMixer& Audio::Mixer() { return TheMixer(); }

void Audio::Record(AudioPlay play) {
  auto& s = State();
  EnsureSilentClock();
  if (s.played.size() >= kMaxKept) s.played.erase(s.played.begin(), s.played.begin() + kMaxKept / 2);
  s.played.push_back(std::move(play));
}

const std::vector<AudioPlay>& Audio::Played() { return State().played; }
void Audio::ClearPlayed() { State().played.clear(); }

}  // namespace engine
