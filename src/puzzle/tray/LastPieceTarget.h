#pragma once

#include <vector>

#include "puzzle/board/Puzzle.h"

namespace tesselko {

// While the last piece or cluster is held, dims the board and lets a copy pulse where it belongs.
class LastPieceTarget {
public:
  // Only hides, unless the piece's group is all that is left to place.
  void ShowLastPieceTarget(PuzzlePiece& piece);
  void HideLastPieceTarget();

private:
  void Dim(Node& board);
  void AddPreview(const PuzzlePiece& piece, Node& board);

  Handle<Node> dimmer;
  std::vector<Handle<Node>> previews;
};

}  // namespace tesselko
