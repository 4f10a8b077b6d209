#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/gfx/Bitmap.h"
#include "engine/media/AudioClip.h"

namespace engine {

// Reads a video file from front to back. It belongs to one thread at a time, and every operation throws when the file
// cannot be read. Times count from the first picture.
class VideoDecoder {
public:
  struct Frame {
    // None when the picture of the last call still stands.
    std::optional<Bitmap> picture;
    // When the next picture is due, or the video ends.
    Seconds shownUntil = 0;
    bool isLast = false;
  };

  // Opens that one local file, and nothing that it may refer to.
  static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file);
  virtual ~VideoDecoder() = default;

  // Pictures before the one for `time` are skipped.
  virtual Frame AdvanceTo(Seconds time) = 0;
  virtual void Rewind() = 0;
  // The whole sound track, or null when there is none.
  virtual AudioClipPtr ReadSound() = 0;
};

}  // namespace engine
