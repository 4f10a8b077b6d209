#pragma once

#include "cutter/PuzzleData.h"
#include "engine/gfx/Texture.h"

namespace tesselko {

// A picture and its cut, ready for the board.
struct PuzzleDataPackage {
  TexturePtr puzzleTexture;
  PuzzleData puzzleData;
};

}  // namespace tesselko
