/*
 * Looks a sound up by name, picks one of its clips and plays it once, unless the same entry
 * started too recently. PlaySfx records each start in `currentlyPlayed`, and Update counts the
 * entries down and removes those that have run out.
 */
#include "framework/audio/AudioService.h"

#include "engine/core/Log.h"
#include "framework/repositories/DataHandler.h"

namespace tesselko {

void AudioService::Awake() {
  if (!ClaimInstance()) return;
  audioSource = GetNode().Get<AudioSource>();
  SetMusicMute(IsMusicMute());
  SetVibrationMute(IsVibrationMute());
}

void AudioService::Update() {
  for (auto& [name, sound] : currentlyPlayed) sound.durationLeft -= Time::Delta();
  std::erase_if(currentlyPlayed, [](const auto& entry) { return entry.second.durationLeft <= 0; });
}

void AudioService::PlaySfx(std::string_view name, AudioSource* source, float volume, int clipIndex) {
  if (IsMusicMute()) return;
  if (!source) {
    Log::Warning("AudioService have no audio source attached.");
    return;
  }
  const DataHandler* data = DataHandler::Instance();
  const SerializedAudioData* entry = data ? data->GetAudioRepository().GetByName(name) : nullptr;
  if (!entry) {
    Log::Warning("No audio data with name: {}", name);
    return;
  }
  AudioClipPtr clip = entry->GetClip(clipIndex);
  if (!clip) return;

  const auto [held, isNew] = currentlyPlayed.try_emplace(entry->id, CachedAudioData{.duration = clip->Length()});
  // With a threshold of 0.25, a clip of 2 seconds can start again only after more than 0.5
  // seconds. The record belongs to the entry, so its clips hold one another back.
  if (!isNew && held->second.Progress() <= entry->repeatThreshold) return;
  held->second.ResetDuration();
  source->PlayOneShot(std::move(clip), volume);
}

void AudioService::SetMasterVolume(float value) {
  // Full volume gives 0 decibels, and 0.25 gives three quarters of Silence.
  if (Instance()) AudioMixer::Shared().SetMasterVolume(AudioMixer::Silence * Clamp01(1 - value));
}

void PlaySfx(std::string_view name, float volume) {
  if (AudioService* service = AudioService::Instance(); service && !name.empty()) service->PlaySfx(name, volume);
}

}  // namespace tesselko
