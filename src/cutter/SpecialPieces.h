#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "cutter/PuzzleSettings.h"

// Which cells of a picture get a special shape.
namespace tesselko::PuzzleFactory {

// The authored rules followed by the random ones, of which no two touch or share a shape.
std::vector<SpecialPuzzlePieceRule> BuildSpecialPieceRules(const PuzzleSettings& settings, int seed,
                                                           std::string_view puzzleId);

// The cells, row by row, that are off the border (where the grid has an inside) and touch none of `rules`.
std::vector<Vec2Int> BuildRandomSpecialPieceCandidateLocations(int rows, int columns,
                                                               std::span<const SpecialPuzzlePieceRule> rules);

// A hash of UTF-8 text, taken over its UTF-16 code units, that is the same on every platform.
std::int32_t StableStringHash(std::string_view text);

}  // namespace tesselko::PuzzleFactory
