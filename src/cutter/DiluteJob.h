#pragma once

#include <cstdint>
#include <vector>

#include "Tesselko.h"
#include "engine/core/Math.h"

namespace tesselko {

// Softens an 8-bit mask inward: each pixel is scaled by the mean of those around it, so none spreads outward.
struct DiluteJob {
  // Row by row.
  std::vector<std::uint8_t> input;
  Vec2Int textureSize;
  // The reach of the mean, in pixels. Whatever lies beyond the texture counts as 0.
  int dilutePower = 1;
  std::vector<std::uint8_t> output;

  // Gives `output` the texture's size, all zero.
  void Init();
  // Fills `output`, after Init. May run on any thread.
  void Execute();
  // Frees both buffers.
  void Dispose() { *this = {.textureSize = textureSize, .dilutePower = dilutePower}; }
};

}  // namespace tesselko
