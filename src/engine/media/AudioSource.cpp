/*
 * Plays sounds through the shared mixer and keeps its own record of how long they have been
 * playing. Play and PlayOneShot go through Begin, which starts a mixer voice and stores a Sound;
 * Update advances those by unscaled time times pitch and forgets the finished ones. A changed
 * setting reaches the voices under way through AdjustVoices, with values worked out in PlaybackOf.
 */
#include "engine/media/AudioSource.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void AudioSource::SetClip(AudioClipPtr value) {
  if (value == clip) return;
  StopClip();
  clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
  volume = Clamp01(value);
  AdjustVoices();
}

void AudioSource::SetPitch(float value) {
  // At pitch 0 the played time stands still, so unfinished sounds stay on the list.
  pitch = std::max(0.0f, value);
  AdjustVoices();
}

void AudioSource::SetMuted(bool value) {
  muted = value;
  AdjustVoices();
}

void AudioSource::SetLooping(bool value) {
  looping = value;
  AdjustVoices();
}

void AudioSource::Play() {
  StopClip();
  Begin(clip, {});
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
  Begin(std::move(oneShot), {.isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
  for (const Sound& sound : sounds) AudioMixer::Shared().Stop(sound.voice);
  sounds.clear();
}

void AudioSource::Update() {
  for (Sound& sound : sounds) {
    sound.played += Time::UnscaledDelta() * pitch;
    // A loop of 2 s that reaches 2.1 s goes on from 0.1 s, so it is not erased below.
    if (PlaybackOf(sound).loop) sound.played = std::fmod(sound.played, sound.length);
  }
  // The device runs a little behind the clock, so the voice is left to finish by itself.
  std::erase_if(sounds, [](const Sound& sound) { return sound.played >= sound.length; });
}

void AudioSource::Begin(AudioClipPtr played, Sound sound) {
  if (!played || played->FrameCount() == 0 || !IsActiveAndEnabled()) return;
  // Read before the clip is moved into the mixer.
  sound.length = played->Length();
  sound.voice = AudioMixer::Shared().Play(std::move(played), PlaybackOf(sound));
  sounds.push_back(sound);
}

void AudioSource::StopClip() {
  // There is at most one such sound, because Play stops the last before it begins another.
  const auto sound = std::ranges::find(sounds, false, &Sound::isOneShot);
  if (sound == sounds.end()) return;
  AudioMixer::Shared().Stop(sound->voice);
  sounds.erase(sound);
}

AudioMixer::Playback AudioSource::PlaybackOf(const Sound& sound) const {
  return {.volume = muted ? 0 : volume * sound.volumeScale, .pitch = pitch, .loop = looping && !sound.isOneShot};
}

void AudioSource::AdjustVoices() const {
  for (const Sound& sound : sounds) AudioMixer::Shared().Adjust(sound.voice, PlaybackOf(sound));
}

}  // namespace engine
