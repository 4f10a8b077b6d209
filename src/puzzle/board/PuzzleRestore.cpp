// Puts the pieces back as a checked save (SavedGameCheck.h) has them. The tray restores its own order.

#include "puzzle/board/Puzzle.h"

namespace tesselko {
namespace {

// A save taken while a cluster was growing out of the tray, or sliding into line, has its pieces out of step.
void LineUp(const PieceList& group, float cellSize) {
  const PuzzlePiece& first = *group.front();
  for (PuzzlePiece* piece : group) {
    const Vec2 cells = piece->Location() - first.Location();
    piece->GetNode().SetLocalPosition(first.GetNode().LocalPosition() + cells * cellSize);
  }
}

}  // namespace

void Puzzle::ApplySavedGameData() {
  constexpr auto Origin = PuzzlePieceEventOrigin::SaveFile;
  const auto join = [this](PuzzlePiece& piece, int clusterId) {
    if (clusterId < 0) return;
    while (std::ssize(clusters) <= clusterId) CreateCluster();
    piece.JoinCluster(*clusters[clusterId], Origin);
  };

  for (const PuzzlePieceSaveData& record : savedGameData->data) {
    PuzzlePiece& piece = *PieceOf(record.boardLocation);
    piece.RotateTo(record.direction, false, Origin);
    if (record.state == PuzzlePieceState::Board) {
      PlaceSilently(piece);
    } else {
      piece.SetState(PuzzlePieceState::Overlay);
      piece.GetNode().SetLocalPosition(record.position);
      join(piece, record.clusterId);
    }
  }
  for (const PuzzlePieceTrayData& record : savedGameData->trayData) {
    join(*PieceOf(record.boardLocation), record.clusterId);
  }

  for (const auto& cluster : clusters) LineUp(cluster->PuzzlePieces(), puzzlePieceRectSize);
  // They may have been saved in mid-drag, or on a screen of another shape.
  ReturnStrayPieces();
  for (PuzzlePiece* piece : puzzlePieces) {
    if (piece->State() == PuzzlePieceState::Overlay) piece->GetNode().SetAsLastSibling();
  }
}

}  // namespace tesselko
