#pragma once

#include <vector>

#include "cutter/PuzzleData.h"
#include "engine/core/Random.h"

// How the journey's game types deal their pieces. A piece or a cell is named by its index in PuzzleData::polygons.
namespace tesselko::Deals {

// The pieces that a final-touch game starts with on the board, in random order.
std::vector<int> FinalTouch(int pieceCount, int missingPieces, Random& random);

struct HuntedPiece {
  int piece = 0;
  // A cell whose own piece is placed.
  int hidingCell = 0;
};

// The pieces that a piece-hunter game hides, in ascending order. At least one piece always stays placed for them to
// hide on; they share cells only when they outnumber the placed ones.
std::vector<HuntedPiece> PieceHunter(int pieceCount, int missingPieces, Random& random);

// Connected pieces, in the order they join.
using Block = std::vector<int>;

// The blocks of a block-fit game: each has at least two pieces. The rare piece that is in none is dealt by itself.
std::vector<Block> BlockFit(const PuzzleData& data, Random& random);

}  // namespace tesselko::Deals
