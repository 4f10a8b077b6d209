#pragma once

#include "puzzle/board/PuzzlePiece.h"

namespace tesselko {

// Joined pieces that move as one. The board owns every cluster (Puzzle::CreateCluster) and destroys it when it is
// absorbed, placed or cleared, so keep it by handle.
//
// In the tray and under a finger a cluster has a proxy: a node one cell large that carries all its pieces, shrunk so
// that their longer side spans that cell. It is anchored as a piece is.
class PuzzlePieceCluster : public Trackable {
public:
  explicit PuzzlePieceCluster(Puzzle& puzzle);

  Puzzle& GetPuzzle() const { return *puzzle; }
  // In the order they joined.
  const PieceList& PuzzlePieces() const { return puzzlePieces; }
  // For PuzzlePiece::JoinCluster.
  void AddPuzzlePiece(PuzzlePiece& puzzlePiece);
  void SetPiecesState(PuzzlePieceState state);

  // The outermost members; among equals, the first to join. Null while there is no member.
  PuzzlePiece* Top() const { return top; }
  PuzzlePiece* Right() const { return right; }
  PuzzlePiece* Bottom() const { return bottom; }
  PuzzlePiece* Left() const { return left; }
  // The corners of the box round the members' cells, in world units at the board's scale.
  Vec2 Min() const;
  Vec2 Max() const;

  // Null while there is no proxy.
  Node* Wrapper() const { return wrapper; }
  // Builds the proxy as the last sibling of the first member. Nothing moves on screen. Does nothing when there is one
  // already, or no member.
  void CreateClusterWrapper();
  // Leaves the members where they show, under the proxy's parent. The proxy is out of that parent at once.
  void DestroyWrapper();
  // The proxy's scale at which the members have their own size; 1 without a proxy.
  float GetInPuzzleScale() const;

private:
  Vec2 Span() const;

  Handle<Puzzle> puzzle;
  PieceList puzzlePieces;
  Handle<PuzzlePiece> top;
  Handle<PuzzlePiece> right;
  Handle<PuzzlePiece> bottom;
  Handle<PuzzlePiece> left;
  Handle<Node> wrapper;
};

}  // namespace tesselko
