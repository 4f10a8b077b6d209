/*
 * Cuts the requested puzzle from its settings, seed and id, and pairs the cut with the picture's
 * texture; if the cutter gives nothing, neither does this.
 */
#include "puzzle/board/PuzzleSettingsPackage.h"

#include "cutter/PuzzleFactory.h"

namespace tesselko::PuzzleFactory {

std::optional<PuzzleDataPackage> ToPuzzleDataPackage(const PuzzleSettingsPackage& puzzleSettingsPackage) {
  const PuzzleSettingsPackage& request = puzzleSettingsPackage;
  std::optional<PuzzleData> cut = FromPuzzleSettings(request.puzzleSettings, request.seed, request.puzzleId);
  if (!cut) return std::nullopt;
  return PuzzleDataPackage{request.puzzleTexture, std::move(*cut)};
}

}  // namespace tesselko::PuzzleFactory
