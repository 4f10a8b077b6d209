#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound, whole in memory.
struct AudioClip {
  int framesPerSecond = 0;
  // 1 or 2. A frame is one sample for each, left first.
  int channels = 0;
  std::vector<std::int16_t> samples;

  // A WAV resource, as in Load("sounds/click.wav"). One that is missing or unreadable is logged and gives null.
  static AudioClipPtr Load(std::string_view resourcePath);
  // Null for anything but a 16-bit PCM file, mono or stereo.
  static AudioClipPtr FromWav(std::string_view file);

  std::size_t FrameCount() const { return samples.size() / channels; }
  Seconds Length() const { return static_cast<Seconds>(FrameCount()) / framesPerSecond; }
};

}  // namespace engine
