#pragma once
// A component that plays sounds: one clip of its own (music, a loop) that it plays, pauses and
// stops, and any number of one-shots on top. Volume and mute apply to both; changing them reaches
// sounds already playing. Disabling or destroying the component stops its sounds.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/behaviour.h"

namespace engine {

class AudioSource final : public Behaviour {
 public:
  ~AudioSource() override;

  /// The clip Play plays; shared with the resource store. Changing it stops the old one.
  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip);

  /// Plays the clip from its start (again, if it was playing). Without a clip: silence.
  void Play();
  /// Holds the clip where it is; UnPause (or Play, from the start) goes on.
  void Pause();
  void UnPause();
  /// Stops the clip and every one-shot.
  void Stop();
  /// Plays `clip` once on top of whatever plays, at `volumeScale` times the source's volume.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

  /// The clip is sounding (false while paused or after it ended).
  bool IsPlaying() const;
  /// Seconds into the clip.
  double PlaybackTime() const;

  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  /// 0 to 1.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  /// Play the clip whenever the component is enabled (off by default).
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float Heard(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
  void RecordPlay(const AudioClip& clip, float scale, bool loop, bool oneShot) const;
  void Refresh();

  std::shared_ptr<AudioClip> clip_;
  VoiceId voice_ = 0;
  struct OneShot {
    VoiceId voice;
    float scale;
  };
  std::vector<OneShot> oneShots_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
};

}  // namespace engine
