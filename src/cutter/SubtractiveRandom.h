#pragma once

#include <array>
#include <cstdint>

namespace tesselko {

// Knuth's subtractive generator, which chooses a picture's special pieces.
//
// A saved game stores no shapes: it is cut again when it is resumed. So this sequence must never change.
class SubtractiveRandom {
public:
  explicit SubtractiveRandom(std::int32_t seed);

  // In [0, count).
  int Next(int count);
  // In [0, 1).
  double NextFraction();

private:
  static constexpr int TableSize = 55;

  std::array<std::int32_t, TableSize> table{};
  int cursor = 0;
};

}  // namespace tesselko
