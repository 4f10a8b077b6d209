/*
 * Keeps one looping source in line with the stored mute switch. `volume` reaches the source only
 * through ApplyMuteState, so a new value waits for its next call.
 */
#include "framework/audio/MusicManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace tesselko {

void MusicManager::Awake() {
  if (!ClaimInstance()) return;
  Scenes::KeepAcrossScenes(GetNode());
  audioSource = GetNode().GetOrAdd<AudioSource>();
  // Must come before SetClip below, which would replace the source's own clip with none.
  if (!backgroundMusic) backgroundMusic = audioSource->Clip();
  audioSource->SetLooping(true);
  audioSource->SetClip(backgroundMusic);
  ApplyMuteState();
}

void MusicManager::PlayBackgroundMusic() {
  if (!backgroundMusic) {
    Log::Warning("MusicManager backgroundMusic is not assigned.");
    return;
  }
  if (audioSource->Clip() != backgroundMusic) audioSource->SetClip(backgroundMusic);
  ApplyMuteState();
  // Music that is already playing is not started over.
  if (!audioSource->IsMuted() && !audioSource->IsPlaying()) audioSource->Play();
}

void MusicManager::SetMusicMute(bool isMute) {
  MusicSwitch.SetMuted(isMute);
  ApplyMuteState();
  isMute ? audioSource->Stop() : PlayBackgroundMusic();
}

void MusicManager::ApplyMuteState() {
  audioSource->SetMuted(IsMusicMute());
  audioSource->SetVolume(volume);
}

}  // namespace tesselko
