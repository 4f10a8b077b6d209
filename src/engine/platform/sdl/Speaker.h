#pragma once

#include <cstdint>

namespace engine {

class AudioMixer;

// Sends a mixer's sound to the default audio device. Where there is none, it does nothing.
class Speaker {
public:
  // The mixer outlives the speaker.
  explicit Speaker(AudioMixer& mixer);
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  // Sounds go on from where they were paused.
  void SetPaused(bool paused);

private:
  bool hasAudioSystem;
  std::uint32_t device = 0;
};

}  // namespace engine
