#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cutter/PuzzleSettings.h"
#include "puzzle/board/PuzzleDataPackage.h"

namespace tesselko {

class BasePictureItemViewData;

// The request to start a puzzle.
struct PuzzleSettingsPackage {
  TexturePtr puzzleTexture;
  PuzzleSettings puzzleSettings;
  int seed = 0;
  std::string puzzleId;
  std::shared_ptr<BasePictureItemViewData> picItemData;
};

namespace PuzzleFactory {

// Cuts the picture. Nothing when the settings have no rows or no columns.
std::optional<PuzzleDataPackage> ToPuzzleDataPackage(const PuzzleSettingsPackage& puzzleSettingsPackage);

}  // namespace PuzzleFactory
}  // namespace tesselko
