/*
 * Holds the table of playing voices and mixes them into float output. Control calls look a voice
 * up by id and do nothing, or return a neutral value, when it has gone. A voice's position counts
 * clip frames, not output frames; Mix moves it while producing sound and Advance moves it without,
 * and both then remove finished voices. The one mutex is not recursive, so code holding it must
 * use FindLocked and not the public methods.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The caller must hold the mutex for as long as it uses the pointer, because starting or removing
// a voice can move the others in the vector.
const AudioMixer::Voice* AudioMixer::FindLocked(VoiceId id) const {
  for (const Voice& v : voices_) {
    if (v.id == id) return &v;
  }
  return nullptr;
}

AudioMixer::Voice* AudioMixer::FindLocked(VoiceId id) {
  return const_cast<Voice*>(static_cast<const AudioMixer*>(this)->FindLocked(id));
}

VoiceId AudioMixer::Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!clip) return 0;
  std::lock_guard lock(mutex_);
  Voice v;
  v.id = nextId_++;
  // Sharing ownership keeps the samples alive while the voice plays, even if the caller drops the
  // clip.
  v.clip = std::move(clip);
  v.volume = std::max(0.0f, volume);
  v.loop = loop;
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

void AudioMixer::Stop(VoiceId id) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioMixer::StopAll() {
  std::lock_guard lock(mutex_);
  voices_.clear();
}

void AudioMixer::SetPaused(VoiceId id, bool paused) {
  std::lock_guard lock(mutex_);
  if (Voice* v = FindLocked(id)) v->paused = paused;
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
  std::lock_guard lock(mutex_);
  if (Voice* v = FindLocked(id)) v->volume = std::max(0.0f, volume);
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* v = FindLocked(id)) v->loop = loop;
}

bool AudioMixer::IsActive(VoiceId id) const {
  std::lock_guard lock(mutex_);
  return FindLocked(id) != nullptr;
}

bool AudioMixer::IsPaused(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = FindLocked(id);
  return v && v->paused;
}

double AudioMixer::Position(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = FindLocked(id);
  return v ? v->position / v->clip->SampleRate() : 0.0;
}

int AudioMixer::ActiveCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(voices_.size());
}

void AudioMixer::SetMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  master_ = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::MasterVolume() const {
  std::lock_guard lock(mutex_);
  return master_;
}

void AudioMixer::Mix(float* out, int frames, int channels, int rate) {
  // Voices are added onto the buffer, so it must start at zero; this also gives silence when
  // nothing plays.
  std::fill(out, out + static_cast<size_t>(frames) * channels, 0.0f);
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    if (v.paused) continue;
    const AudioClip& clip = *v.clip;
    const int64_t length = clip.Frames();
    const int clipChannels = clip.Channels();
    const int16_t* s = clip.Samples().data();
    // Clip frames per output frame: a 24000 Hz clip played at 48000 Hz moves on by 0.5, so every
    // second output frame falls between two samples.
    const double step = static_cast<double>(clip.SampleRate()) / rate;
    const float gain = v.volume * master_ / 32768.0f;
    // The length test keeps an empty looping clip away from a division by zero in fmod; such a
    // voice stays active and silent until stopped or no longer looped.
    for (int f = 0; f < frames && length > 0; ++f) {
      if (v.position >= static_cast<double>(length)) {
        if (!v.loop) break;
        // Keeps the overshoot so the loop stays in time: position 100.5 in a 100-frame clip
        // becomes 0.5.
        v.position = std::fmod(v.position, static_cast<double>(length));
      }
      const int64_t i0 = static_cast<int64_t>(v.position);
      // The last frame blends towards frame 0 in a loop, otherwise towards itself, so nothing is
      // read past the end.
      const int64_t i1 = i0 + 1 < length ? i0 + 1 : (v.loop ? 0 : i0);
      const float frac = static_cast<float>(v.position - static_cast<double>(i0));
      for (int c = 0; c < channels; ++c) {
        float sample;
        if (clipChannels == 1) {
          sample = s[i0] + (s[i1] - s[i0]) * frac;
        } else if (channels == 1) {
          const float a = 0.5f * (s[i0 * 2] + s[i0 * 2 + 1]);
          const float b = 0.5f * (s[i1 * 2] + s[i1 * 2 + 1]);
          sample = a + (b - a) * frac;
        } else if (c < 2) {
          sample = s[i0 * 2 + c] + (s[i1 * 2 + c] - s[i0 * 2 + c]) * frac;
        } else {
          continue;  // surround channels stay silent
        }
        out[static_cast<size_t>(f) * channels + c] += sample * gain;
      }
      v.position += step;
    }
  }
  // Removal waits until the loop over the voices is done, as erasing inside it would invalidate
  // the iteration.
  std::erase_if(
      voices_, [](const Voice& v) { return !v.loop && v.position >= static_cast<double>(v.clip->Frames()); });
  // Limits the sum, since voices within range can exceed it together: 0.8 + 0.8 is written as 1.
  for (size_t i = 0; i < static_cast<size_t>(frames) * channels; ++i)
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Advance(double seconds) {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    if (v.paused) continue;
    const double length = static_cast<double>(v.clip->Frames());
    v.position += seconds * v.clip->SampleRate();
    // An empty clip is left out because fmod by zero gives NaN, which would stay in the position.
    if (v.loop && length > 0) v.position = std::fmod(v.position, length);
  }
  std::erase_if(
      voices_, [](const Voice& v) { return !v.loop && v.position >= static_cast<double>(v.clip->Frames()); });
}

}  // namespace engine
