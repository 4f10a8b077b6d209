#pragma once

#include <algorithm>
#include <array>
#include <optional>

namespace tesselko {

// The sizes a puzzle comes in. A difficulty index is a position in this list.
constexpr std::array PieceCounts{36, 64, 100, 144, 225, 400};
constexpr int DifficultyCount = PieceCounts.size();

constexpr bool IsDifficultyIndex(int index) {
  return index >= 0 && index < DifficultyCount;
}

constexpr std::optional<int> DifficultyIndexOf(int pieceCount) {
  const auto found = std::ranges::find(PieceCounts, pieceCount);
  if (found == PieceCounts.end()) return std::nullopt;
  return static_cast<int>(found - PieceCounts.begin());
}

}  // namespace tesselko
