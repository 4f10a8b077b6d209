#pragma once

#include <optional>
#include <span>
#include <string>

#include "cutter/PuzzleData.h"
#include "cutter/PuzzleSettings.h"

// Cuts a picture. The same arguments always give the same cut, and the game's own random generator is left alone.
namespace tesselko::PuzzleFactory {

// Nothing when the settings have no rows or no columns. The puzzle id only decides the random special pieces.
std::optional<PuzzleData> FromPuzzleSettings(const PuzzleSettings& puzzleSettings, int seed, std::string puzzleId);

// Nothing when there are no rows or no columns. Without `edges` every ordinary side is straight.
std::optional<PuzzleData> FromEdgePresets(int rows, int columns, std::span<const Edge> edges, int seed,
                                          std::string puzzleId, std::string settingsId,
                                          std::span<const SpecialPuzzlePieceRule> specialPieceRules = {});

}  // namespace tesselko::PuzzleFactory
