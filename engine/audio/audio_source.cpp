/*
 * Plays one main clip and overlapping one-shots through the shared mixer, keeping only voice ids,
 * with 0 for no main voice. Play, SetClip and Stop end the old voice before they drop its id,
 * since a sound whose id is lost could no longer be stopped or adjusted. Volume and mute meet in
 * Heard, and Refresh sends its result to the sounds already playing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  if (voice_) Audio::Mixer().Stop(voice_);
  voice_ = 0;
  clip_ = std::move(clip);
}

void AudioSource::RecordPlay(const AudioClip& clip, float scale, bool loop, bool oneShot) const {
  AudioPlay play;
  play.clip = clip.Path();
  play.source = Name();
  play.time = Time::TimeSinceStart();
  play.volume = Heard(scale);
  play.loop = loop;
  play.oneShot = oneShot;
  Audio::Record(std::move(play));
}

void AudioSource::Play() {
  auto& mixer = Audio::Mixer();
  if (voice_) mixer.Stop(voice_);
  voice_ = 0;
  // The old voice has ended by now, so Play without a clip leaves silence.
  if (!clip_) return;
  voice_ = mixer.Start(clip_, Heard(1), loop_);
  RecordPlay(*clip_, 1, loop_, false);
}

void AudioSource::Pause() {
  if (voice_) Audio::Mixer().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (voice_) Audio::Mixer().SetPaused(voice_, false);
}

void AudioSource::Stop() {
  auto& mixer = Audio::Mixer();
  if (voice_) mixer.Stop(voice_);
  voice_ = 0;
  for (const OneShot& shot : oneShots_) mixer.Stop(shot.voice);
  oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) return;
  auto& mixer = Audio::Mixer();
  // Forget the one-shots that have ended, so a source firing all game long keeps a short list.
  std::erase_if(oneShots_, [&](const OneShot& shot) { return !mixer.IsActive(shot.voice); });
  // A negative scale counts as 0, but there is no upper limit: scale 2 at volume 0.4 is sent as
  // 0.8.
  const float scale = std::max(0.0f, volumeScale);
  // The scale is kept so that Refresh can work the level out again when volume or mute changes.
  oneShots_.push_back({mixer.Start(clip, Heard(scale), false), scale});
  RecordPlay(*clip, scale, false, true);
}

bool AudioSource::IsPlaying() const {
  auto& mixer = Audio::Mixer();
  // An id outlives its sound, so a nonzero voice_ alone does not prove that the clip still plays.
  return voice_ && mixer.IsActive(voice_) && !mixer.IsPaused(voice_);
}

double AudioSource::PlaybackTime() const { return voice_ ? Audio::Mixer().Position(voice_) : 0.0; }

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (voice_) Audio::Mixer().SetLoop(voice_, loop);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  Refresh();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  Refresh();
}

void AudioSource::Refresh() {
  auto& mixer = Audio::Mixer();
  if (voice_) mixer.SetVolume(voice_, Heard(1));
  for (const OneShot& shot : oneShots_) mixer.SetVolume(shot.voice, Heard(shot.scale));
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
