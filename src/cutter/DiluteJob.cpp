/*
 * Scales mask pixels by the mean of the square of pixels around them; Init must size the output
 * before Execute.
 */
#include "cutter/DiluteJob.h"

#include <algorithm>

namespace tesselko {

void DiluteJob::Init() {
  output.assign(static_cast<std::size_t>(textureSize.x) * textureSize.y, 0);
}

void DiluteJob::Execute() {
  constexpr std::int64_t Opaque = 255;
  // A reach of 0 would make the divisor below 0.
  if (dilutePower <= 0) {
    output = input;
    return;
  }

  const std::int64_t window = 2 * std::int64_t{dilutePower} + 1;
  const auto at = [this](int x, int y) { return static_cast<std::size_t>(y) * textureSize.x + x; };
  for (int y = 0; y < textureSize.y; ++y) {
    for (int x = 0; x < textureSize.x; ++x) {
      const std::int64_t value = input[at(x, y)];
      if (value == 0) continue;
      // Starts at minus the pixel, because the loops add it back.
      std::int64_t around = -value;
      for (int row = std::max(y - dilutePower, 0); row <= std::min(y + dilutePower, textureSize.y - 1); ++row) {
        for (int column = std::max(x - dilutePower, 0); column <= std::min(x + dilutePower, textureSize.x - 1);
             ++column) {
          around += input[at(column, row)];
        }
      }
      // With a reach of 1 and all pixels 255, an inner pixel stays 255, while a corner has 3 of 8
      // neighbours and gets 255 * 765 / 2040 = 95.
      output[at(x, y)] = static_cast<std::uint8_t>(value * around / (Opaque * (window * window - 1)));
    }
  }
}

}  // namespace tesselko
