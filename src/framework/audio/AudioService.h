#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/media/AudioSource.h"
#include "engine/scene/SceneSingleton.h"
#include "framework/audio/MuteSwitch.h"
#include "framework/repositories/ClipRepository.h"

namespace tesselko {

// Plays the named sounds of the audio repository (assets/sounds), by default on the AudioSource of its own node. A name
// that has only just begun to sound is not started again.
class AudioService : public Component, public SceneSingleton<AudioService> {
public:
  void PlaySfx(std::string_view name, float volume = 1, int clipIndex = RandomClip) {
    PlaySfx(name, audioSource, volume, clipIndex);
  }
  void PlaySfx(std::string_view name, AudioSource* source, float volume, int clipIndex);

  static bool IsMusicMute() { return MusicSwitch.IsMuted(); }
  static void SetMusicMute(bool muted) { MusicSwitch.SetMuted(muted); }
  static bool IsVibrationMute() { return VibrationSwitch.IsMuted(); }
  static void SetVibrationMute(bool muted) { VibrationSwitch.SetMuted(muted); }

  // From 0, silent, to 1; linear in decibels. Does nothing while there is no service.
  static void SetMasterVolume(float value);

protected:
  void Awake() override;
  void Update() override;

private:
  struct CachedAudioData {
    Seconds duration = 0;
    Seconds durationLeft = 0;

    float Progress() const { return (duration - durationLeft) / duration; }
    void ResetDuration() { durationLeft = duration; }
  };

  Handle<AudioSource> audioSource;
  std::map<std::string, CachedAudioData> currentlyPlayed;
};

// Through the scene's service; silence in a scene that has none, and for an empty name.
void PlaySfx(std::string_view name, float volume = 1);

}  // namespace tesselko
