#pragma once

#include <vector>

#include "engine/media/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays its own clip, and any number of one-shots over it. It never starts by itself, and falls silent when it is
// disabled. Whether it is playing follows the real-time clock and not the device, so it reads the same without one.
class AudioSource : public Component {
public:
  const AudioClipPtr& Clip() const { return clip; }
  // Stops the clip that was playing.
  void SetClip(AudioClipPtr value);

  // These three also reach the one-shots under way.
  void SetVolume(float value);
  float Pitch() const { return pitch; }
  void SetPitch(float value);
  bool IsMuted() const { return muted; }
  void SetMuted(bool value);

  bool IsLooping() const { return looping; }
  void SetLooping(bool value);

  // From the clip's beginning. Both do nothing without a clip or on a source that is not active and enabled.
  void Play();
  void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
  // The clip and every one-shot.
  void Stop();
  bool IsPlaying() const { return !sounds.empty(); }

protected:
  void Update() override;
  void OnDisable() override { Stop(); }

private:
  struct Sound {
    AudioMixer::VoiceId voice = AudioMixer::VoiceId::None;
    bool isOneShot = false;
    float volumeScale = 1;
    Seconds length = 0;
    Seconds played = 0;
  };

  void Begin(AudioClipPtr played, Sound sound);
  void StopClip();
  AudioMixer::Playback PlaybackOf(const Sound& sound) const;
  void AdjustVoices() const;

  AudioClipPtr clip;
  float volume = 1;
  float pitch = 1;
  bool muted = false;
  bool looping = false;
  std::vector<Sound> sounds;
};

}  // namespace engine
