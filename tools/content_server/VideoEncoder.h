#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace tesselko::server {

// Turns frames into a silent MP4 file in memory. Every operation throws when the encoder fails.
class VideoEncoder {
public:
  // `width` and `height` must be even.
  VideoEncoder(int width, int height, int framesPerSecond);
  ~VideoEncoder();

  // `rgba` holds the rows from the top down.
  void AddFrame(std::span<const std::uint8_t> rgba);
  // The whole file. No frame may follow.
  std::string Finish();

private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace tesselko::server
