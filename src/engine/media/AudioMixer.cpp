/*
 * Mixes playing clips into one stereo float stream. Play adds a voice with its own position in the
 * clip, and every Mix moves the voices on by as many frames as it fills, resampling on the way.
 * The mutex keeps Play, Adjust and Stop from changing a voice during a mix, so each waits until
 * that mix is over.
 */
#include "engine/media/AudioMixer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t MaxVoices = 32;
constexpr float FullScale = 32768;

// -20 gives a factor of 0.1. At Silence or below it is exactly 0 rather than a very small number.
float GainOf(Decibels level) {
  return level <= AudioMixer::Silence ? 0 : std::pow(10.0f, level / 20);
}

}  // namespace

void AudioMixer::SetMasterVolume(Decibels value) {
  const std::scoped_lock lock{mutex};
  masterVolume = value;
}

AudioMixer::VoiceId AudioMixer::Play(AudioClipPtr clip, Playback playback, Seconds from) {
  if (!clip || clip->FrameCount() == 0) return VoiceId::None;

  const std::scoped_lock lock{mutex};
  // Ended voices are cleared here and not in Mix, since dropping the last reference to a clip
  // would free memory on the audio thread.
  std::erase_if(voices, [](const Voice& voice) { return voice.HasEnded(); });
  if (voices.size() == MaxVoices) {
    // Voices are appended and erasing keeps their order, so the first match is the oldest. If all
    // of them loop, the new sound is not played.
    const auto oldest = std::ranges::find_if(voices, [](const Voice& voice) { return !voice.playback.loop; });
    if (oldest == voices.end()) return VoiceId::None;
    voices.erase(oldest);
  }
  const double position = static_cast<double>(std::max(from, 0.0f)) * clip->framesPerSecond;
  // Counting up before use makes the first id 1, so no voice gets None, which is 0.
  return voices.emplace_back(Voice{VoiceId{++voicesStarted}, std::move(clip), playback, position}).id;
}

void AudioMixer::Adjust(VoiceId id, Playback playback) {
  const std::scoped_lock lock{mutex};
  if (const auto voice = std::ranges::find(voices, id, &Voice::id); voice != voices.end()) voice->playback = playback;
}

void AudioMixer::Stop(VoiceId id) {
  const std::scoped_lock lock{mutex};
  std::erase_if(voices, [id](const Voice& voice) { return voice.id == id; });
}

void AudioMixer::Mix(std::span<float> samples) {
  std::ranges::fill(samples, 0.0f);
  const std::scoped_lock lock{mutex};
  for (Voice& voice : voices) voice.AddTo(samples);
  const float gain = GainOf(masterVolume);
  // Clamped only after all voices are summed and scaled, so a low master volume can bring a loud
  // sum back into range.
  for (float& sample : samples) sample = Clamp(sample * gain, -1.0f, 1.0f);
}

void AudioMixer::Voice::AddTo(std::span<float> samples) {
  const std::size_t frameCount = clip->FrameCount();
  // Clip frames per output frame: a 44100 clip at pitch 1 moves by 0.91875. A negative pitch
  // counts as 0, which holds the voice in place.
  const double step = static_cast<double>(std::max(0.0f, playback.pitch)) * clip->framesPerSecond / FramesPerSecond;
  const auto sampleAt = [&](std::size_t frame, int channel) -> float {
    // Past the last frame, a sound that ends blends into silence, while a loop wraps round to its
    // first frame.
    if (frame == frameCount && !playback.loop) return 0;
    // The remainder gives a mono clip's single channel to both sides.
    return clip->samples[frame % frameCount * clip->channels + channel % clip->channels];
  };

  for (std::size_t at = 0; at + Channels <= samples.size() && !HasEnded(); at += Channels) {
    // Only a looping voice gets here with such a position. fmod keeps the fraction, so in a clip
    // of 1000 frames 1000.25 becomes 0.25 and the loop stays in time.
    if (position >= frameCount) position = std::fmod(position, frameCount);
    const auto frame = static_cast<std::size_t>(position);
    const auto between = static_cast<float>(position - frame);
    for (int channel = 0; channel < Channels; ++channel) {
      // A position of 10.25 takes three quarters of frame 10 and one quarter of frame 11.
      const float sample = LerpUnclamped(sampleAt(frame, channel), sampleAt(frame + 1, channel), between);
      samples[at + channel] += sample * playback.volume / FullScale;
    }
    position += step;
  }
}

}  // namespace engine
