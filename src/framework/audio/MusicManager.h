#pragma once

#include "engine/media/AudioSource.h"
#include "engine/scene/SceneSingleton.h"
#include "framework/audio/MuteSwitch.h"

namespace tesselko {

// Loops background music on its node's AudioSource, across scenes. It never starts by itself.
class MusicManager : public Component, public SceneSingleton<MusicManager> {
public:
  void PlayBackgroundMusic();
  // Also stops or starts the music.
  void SetMusicMute(bool isMute);
  static bool IsMusicMute() { return MusicSwitch.IsMuted(); }
  void ApplyMuteState();

  // With none, the source's own clip.
  AudioClipPtr backgroundMusic;
  float volume = 1;

protected:
  void Awake() override;

private:
  Handle<AudioSource> audioSource;
};

}  // namespace tesselko
