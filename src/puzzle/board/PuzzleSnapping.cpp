// When a piece snaps to the board or joins its neighbours, and who hears of it.

#include <algorithm>

#include "puzzle/board/Puzzle.h"
#include "puzzle/board/SnapFlash.h"

namespace tesselko {
namespace {

bool IsPlaced(const PuzzlePiece* piece) {
  return piece && piece->State() == PuzzlePieceState::Board;
}

// Not under a finger, nor still landing from a throw or a hint.
bool LiesOnBoardArea(const PuzzlePiece& piece) {
  return piece.GetNode().Parent() == &piece.GetPuzzle().GetNode() && !piece.IsScaleTweening();
}

// A piece hidden by a filter is inactive and thus can't be joined unseen.
bool CanBeJoined(const PuzzlePiece& piece) {
  return piece.State() == PuzzlePieceState::Overlay && piece.Direction() == PuzzlePieceDirection::Up &&
         piece.GetNode().IsActiveSelf() && LiesOnBoardArea(piece);
}

bool AreInOneGroup(const PuzzlePiece& a, const PuzzlePiece& b) {
  // Two loose pieces both have a null cluster, which must not count as a shared one.
  return &a == &b || (a.Cluster() && a.Cluster() == b.Cluster());
}

bool AreInLine(const PuzzlePiece& a, const PuzzlePiece& b, float cellWorldSize, float tolerance) {
  const Vec2Int cells = a.Location() - b.Location();
  if (std::abs(cells.x) + std::abs(cells.y) != 1) return false;
  // In cells: the pieces of (3, 2) and (2, 2) should lie (1, 0) apart; if they lie (1.1, 0) apart,
  // the error is 0.1, which a tolerance of 0.15 accepts.
  const Vec2 error = (a.GetNode().Position() - b.GetNode().Position()) / cellWorldSize - Vec2(cells);
  return SqrLength(error) <= tolerance * tolerance;
}

}  // namespace

// The board is tried before the neighbours. A live snap is stricter: it takes only edge pieces or
// clusters with one, and it never joins neighbours. The events and the flash come after the pieces
// have changed, and a failed try sends none from here.
bool Puzzle::CheckPuzzlePiece(PuzzlePiece* piece, bool isLiveSnap) {
  if (!piece || (isLiveSnap && !IsEdgePieceOrCluster(*piece))) return false;

  const float tolerance = GetSnapTolerance(isLiveSnap);
  const bool toBoard = CanSnapPieceToBoard(*piece, tolerance);
  if (toBoard) {
    SnapGroupToBoard(*piece, !isLiveSnap, tolerance);
  } else if (isLiveSnap || !JoinNeighbors(*piece, tolerance)) {
    return false;
  }

  OnPieceSnep.Emit();
  OnPuzzleSnapConfirmed.Emit(*piece, toBoard);
  OnPuzzleSnap.Emit();
  TriggerSnapEffect(*piece, toBoard);
  return true;
}

bool Puzzle::CanSnapPuzzlePiece(PuzzlePiece* piece) const {
  return piece && piece->State() == PuzzlePieceState::Overlay && IsEdgePieceOrCluster(*piece) &&
         CanSnapPieceToBoard(*piece, GetSnapTolerance(true));
}

float Puzzle::GetSnapTolerance(bool isLiveSnap) const {
  const float tolerance = isLiveSnap ? liveSnapTolerance : releaseSnapTolerance;
  const auto unplaced = std::ssize(puzzlePieces) - std::ranges::count_if(puzzlePieces, IsPlaced);
  return unplaced > finalPiecesSnapThreshold ? tolerance : tolerance * finalPiecesSnapMultiplier;
}

bool Puzzle::IsEdgePieceOrCluster(PuzzlePiece& piece) {
  if (!piece.Cluster()) return piece.IsCorner();
  return std::ranges::any_of(piece.Cluster()->PuzzlePieces(), &PuzzlePiece::IsCorner);
}

bool Puzzle::CanSnapPieceToBoard(PuzzlePiece& piece, float snapTolerance) const {
  // The cell under the piece as a fraction: the piece of (2, 3) lying at (2.1, 3) is off by 0.1.
  // Only this piece is measured, even in a cluster.
  const Vec2 coveredCell = (piece.GetNode().WorldRect().Min() - PuzzleBoardWorldRect().Min()) / PuzzlePieceWorldSize();
  if (SqrLength(Vec2(piece.Location()) - coveredCell) > snapTolerance * snapTolerance) return false;

  const auto hasHold = [this](const PuzzlePiece* member) {
    return PieceOnEdge(*member) || !GetNeighborsOnBoard(*member).empty();
  };
  // Without free snap, one member on the board's edge or beside a placed piece is enough to hold
  // the whole group.
  return freeSnapEnabled || std::ranges::any_of(piece.GetClusterPieces(), hasHold);
}

std::vector<Puzzle::AlignedNeighbors> Puzzle::CheckSurrounding(PuzzlePiece& target) const {
  return CheckSurrounding(target, GetSnapTolerance(false));
}

std::vector<Puzzle::AlignedNeighbors> Puzzle::CheckSurrounding(PuzzlePiece& target, float snapTolerance) const {
  PieceList candidates = puzzlePieces;
  std::erase_if(candidates,
                [&](const PuzzlePiece* other) { return !CanBeJoined(*other) || AreInOneGroup(*other, target); });

  const float cellWorldSize = PuzzlePieceWorldSize();
  std::vector<AlignedNeighbors> results;
  // A candidate can be listed under several members, and two candidates may share a cluster, so
  // callers can meet the same group twice.
  for (PuzzlePiece* member : target.GetClusterPieces()) {
    PieceList neighbors;
    for (PuzzlePiece* candidate : candidates) {
      if (AreInLine(*member, *candidate, cellWorldSize, snapTolerance)) neighbors.emplace_back(candidate);
    }
    if (!neighbors.empty()) results.push_back({member, std::move(neighbors)});
  }
  return results;
}

void Puzzle::SnapGroupToBoard(PuzzlePiece& piece, bool pullNeighbors, float snapTolerance) {
  const int finalIndex = FinalIndex();
  piece.TrySnapClusterToBoard(finalIndex);

  // The cluster is gone by now and the piece has not begun to slide, so this finds what lay in line with it alone.
  if (pullNeighbors) {
    for (const AlignedNeighbors& aligned : CheckSurrounding(piece, snapTolerance)) {
      for (PuzzlePiece* neighbor : aligned.neighbors) neighbor->TrySnapClusterToBoard(finalIndex);
    }
  }

  // Worked out after the neighbours have snapped too, as they may complete the edge. The event
  // goes out at each board snap, with false as well.
  isAllCornerFinished = IsAllCornerPiecesOnBoard();
  OnPuzzleAllConerFill.Emit(isAllCornerFinished);
  OnPuzzlePieceBoardStateChanged.Emit(piece);
}

bool Puzzle::JoinNeighbors(PuzzlePiece& piece, float snapTolerance) {
  const std::vector<AlignedNeighbors> results = CheckSurrounding(piece, snapTolerance);
  if (results.empty()) return false;

  for (const AlignedNeighbors& aligned : results) {
    for (PuzzlePiece* neighbor : aligned.neighbors) {
      // An earlier connection may have brought this neighbour in with its cluster.
      if (!AreInOneGroup(piece, *neighbor)) piece.ConnectTo(*neighbor);
    }
  }
  for (PuzzlePiece* member : piece.GetClusterPieces()) member->GetNode().SetAsLastSibling();
  return true;
}

// After a board snap the cluster is dissolved, so the list starts with the piece alone and gains
// up to eight placed pieces around it. After a join the whole group flashes.
void Puzzle::TriggerSnapEffect(PuzzlePiece& snappedPiece, bool isBoardSnap) {
  PieceList flashing = snappedPiece.GetClusterPieces();
  if (isBoardSnap) {
    for (const int y : {-1, 0, 1}) {
      for (const int x : {-1, 0, 1}) {
        PuzzlePiece* around = PieceOf(snappedPiece.Location() + Vec2Int(x, y));
        if (around != &snappedPiece && IsPlaced(around)) flashing.emplace_back(around);
      }
    }
  }
  StartRoutine(SnapFlash(std::move(flashing)));
}

}  // namespace tesselko
