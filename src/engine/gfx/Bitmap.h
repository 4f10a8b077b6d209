#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Pixels in memory: 8-bit RGBA with straight alpha, top row first as in picture files. Any thread may use one.
struct Bitmap {
  Vec2Int size;
  std::vector<std::uint8_t> pixels;
};

}  // namespace engine
