// Region mode: working on one block of the board at a time.

#include <algorithm>

#include "puzzle/board/Puzzle.h"

namespace tesselko {

bool Puzzle::IsPieceInRegion(const PuzzlePiece* piece, int divisionCount, int regionIndex) const {
  return puzzleData && piece && Region::Of(BoardCells(), divisionCount, regionIndex).Contains(piece->Location());
}

Rect Puzzle::GetRegionBoardRect(int divisionCount, int regionIndex) const {
  if (!puzzleData) return {};
  const Region region = Region::Of(BoardCells(), divisionCount, regionIndex);
  const float cell = PuzzlePieceWorldSize();
  // A region from cell (2, 0) with 3 by 4 cells starts two pieces right of the board's corner and
  // is three pieces wide.
  return Rect::FromMinSize(PuzzleBoardWorldRect().Min() + Vec2(region.firstCell) * cell, Vec2(region.Cells()) * cell);
}

bool Puzzle::AreAllEdgePiecesInRegionOnBoard(int divisionCount, int regionIndex) const {
  return AreAllPlaced(divisionCount, regionIndex, true);
}

bool Puzzle::IsRegionComplete(int divisionCount, int regionIndex) const {
  return AreAllPlaced(divisionCount, regionIndex, false);
}

// Stops at the first matching piece that is off the board. A region without a matching piece
// counts as not done: of 7 regions on a 9 by 9 board, region 4 is the centre and has no edge
// piece, so AreAllEdgePiecesInRegionOnBoard stays false there.
bool Puzzle::AreAllPlaced(int divisionCount, int regionIndex, bool edgePiecesOnly) const {
  if (!puzzleData) return false;
  const Region region = Region::Of(BoardCells(), divisionCount, regionIndex);
  bool foundAny = false;
  for (const PuzzlePiece* piece : puzzlePieces) {
    if (!region.Contains(piece->Location()) || (edgePiecesOnly && !piece->IsCorner())) continue;
    if (piece->State() != PuzzlePieceState::Board) return false;
    foundAny = true;
  }
  return foundAny;
}

// The current region is not a candidate, so -1 can also mean that it is the last one unfinished.
int Puzzle::GetNextIncompleteRegionClockwise(int divisionCount, int currentRegionIndex) const {
  if (puzzlePieces.empty()) return -1;
  for (const int candidate : Region::ClockwiseAfter(divisionCount, currentRegionIndex)) {
    if (!IsRegionComplete(divisionCount, candidate)) return candidate;
  }
  return -1;
}

void Puzzle::SetRegionBackgroundPreview(int divisionCount, int regionIndex) {
  regionModeEnabled = true;
  // Only the lower bounds are enforced here; Region::Of cuts off values that are too high. The
  // fields must be set before the two calls below, which read them.
  regionDivisionCount = std::max(divisionCount, 1);
  activeRegionIndex = std::max(regionIndex, 0);
  GenerateRegionBackgroundPreview();
  ApplyRegionPieceFilter();
}

// Also moves the active region, which IsPieceRelatedToActiveRegion reads in the loop, but leaves
// regionModeEnabled as it is. Pieces in other states keep their visibility.
void Puzzle::ShowOnlyRegionPiecesOnBoard(int divisionCount, int regionIndex) {
  regionDivisionCount = std::max(divisionCount, 1);
  activeRegionIndex = std::max(regionIndex, 0);
  for (PuzzlePiece* piece : puzzlePieces) {
    if (piece->State() == PuzzlePieceState::Overlay) piece->GetNode().SetActive(IsPieceRelatedToActiveRegion(*piece));
  }
}

void Puzzle::ClearRegionMode() {
  regionModeEnabled = false;
  regionBackground.ClearRegionBackgroundPreview();
  // Shows each loose piece again, whatever hid it, so a filter set by
  // ShowAllNonCornerPiecesOnBoard is lost too.
  for (PuzzlePiece* piece : puzzlePieces) {
    if (piece->State() == PuzzlePieceState::Overlay) piece->GetNode().SetActive(true);
  }
}

// Goes by the cells where the pieces belong, not where they lie now. One member in the region is
// enough for its whole cluster, which is therefore shown or hidden as one.
bool Puzzle::IsPieceRelatedToActiveRegion(PuzzlePiece& piece) const {
  const Region region = Region::Of(BoardCells(), regionDivisionCount, activeRegionIndex);
  return std::ranges::any_of(piece.GetClusterPieces(),
                             [&](const PuzzlePiece* member) { return region.Contains(member->Location()); });
}

void Puzzle::GenerateRegionBackgroundPreview() {
  regionBackground.ClearRegionBackgroundPreview();
  if (!enableRegionBackgroundPreview || puzzlePieces.empty()) return;
  regionBackground.Show(Region::Of(BoardCells(), regionDivisionCount, activeRegionIndex),
                        {regionBackgroundColor, regionBackgroundTextureWidth, regionBackgroundAntiAliasing},
                        imgPuzzleFrame->GetNode());
}

void Puzzle::ApplyRegionPieceFilter() {
  if (IsRegionFilterOn()) ShowOnlyRegionPiecesOnBoard(regionDivisionCount, activeRegionIndex);
}

}  // namespace tesselko
