/*
 * Sends each operation to the piece's cluster if it has one, and otherwise to the piece alone, so
 * that callers need not tell them apart.
 */
#include "puzzle/tray/PieceGroup.h"

#include "puzzle/board/PuzzlePieceCluster.h"

namespace tesselko::PieceGroup {

void SetState(PuzzlePiece& piece, PuzzlePieceState state) {
  if (piece.Cluster()) return piece.Cluster()->SetPiecesState(state);
  piece.SetState(state);
}

float FullScale(const PuzzlePiece& piece) {
  return piece.Cluster() ? piece.Cluster()->GetInPuzzleScale() : 1.0f;
}

void Halt(PuzzlePiece& piece) {
  // Each member is stopped, since any of them may be moving by itself.
  for (PuzzlePiece* member : piece.GetClusterPieces()) {
    member->KillScaleTween();
    member->FinishMove();
  }
}

void Pack(PuzzlePiece& piece) {
  if (piece.Cluster()) piece.Cluster()->CreateClusterWrapper();
}

void Unpack(PuzzlePiece& piece) {
  if (piece.Cluster()) piece.Cluster()->DestroyWrapper();
}

}  // namespace tesselko::PieceGroup
