#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/core/Global.h"
#include "engine/media/AudioClip.h"

namespace engine {

using Decibels = float;

// Adds up everything that sounds. The main thread starts and stops voices, and the host's audio thread pulls the sum.
// Without a device nobody pulls and nothing else changes. Game code plays through an AudioSource.
class AudioMixer {
public:
  static constexpr int FramesPerSecond = 48'000;
  static constexpr int Channels = 2;
  static constexpr Decibels Silence = -80;

  // Stays safe to use after its voice has ended.
  enum class VoiceId : std::uint64_t { None };

  struct Playback {
    float volume = 1;
    // The speed: 2 is an octave up and half as long.
    float pitch = 1;
    bool loop = false;
  };

  static AudioMixer& Shared() { return Global<AudioMixer>(); }

  // 0 leaves everything as loud as it is.
  Decibels MasterVolume() const { return masterVolume; }
  void SetMasterVolume(Decibels value);

  // When too many sound at once, the oldest that does not loop makes way.
  VoiceId Play(AudioClipPtr clip, Playback playback, Seconds from = 0);
  void Adjust(VoiceId id, Playback playback);
  void Stop(VoiceId id);

  // For the host, on any thread: fills `samples` with the next frames. It neither allocates nor frees.
  void Mix(std::span<float> samples);

private:
  struct Voice {
    VoiceId id;
    AudioClipPtr clip;
    Playback playback;
    // In the clip's frames.
    double position = 0;

    bool HasEnded() const { return !playback.loop && position >= clip->FrameCount(); }
    void AddTo(std::span<float> samples);
  };

  std::mutex mutex;
  std::vector<Voice> voices;
  std::uint64_t voicesStarted = 0;
  Decibels masterVolume = 0;
};

}  // namespace engine
