#pragma once

#include <vector>

#include "cutter/PuzzleMeshDataJob.h"
#include "engine/gfx/Material.h"
#include "puzzle/board/MaskQuality.h"

namespace tesselko {

// The mask atlas of one puzzle, drawn on the graphics device. It is split into tiles no larger than the device allows,
// each with a mask, an effect map and the piece material that reads both. Every offered piece count fits one tile.
class PieceMasks {
public:
  // Where a piece finds its mask.
  struct Cutout {
    MaterialPtr material;
    // In the uv of the tile.
    Rect maskRect;
  };

  PieceMasks() = default;
  // `job` has finished. `effectSize` is the width of the bevel, as a fraction of a mask cell.
  PieceMasks(const PuzzleMeshDataJob& job, Vec2Int boardCells, const MaskQuality& quality, float effectSize);

  Cutout CutoutOf(Vec2Int cell, const Rect& atlasRect) const;

  // Makes the textures for a puzzle of that size, which its set-up then takes in place of new ones, and gives up those
  // made for another. Some drivers take longer to find the memory of a large texture than to draw into it, and this
  // lets the wait fall where the player is choosing, not where the loading bar stands still.
  static void Prepare(Vec2Int boardCells, const MaskQuality& quality);
  static void ReleasePrepared();

private:
  struct Tile {
    MaterialPtr material;
    // As fractions of the whole atlas.
    Rect area;
  };

  Vec2Int maxPiecesPerTexture;
  Vec2Int maxTextures;
  // Row by row.
  std::vector<Tile> tiles;
};

}  // namespace tesselko
