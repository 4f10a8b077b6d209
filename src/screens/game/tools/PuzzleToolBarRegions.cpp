// Region mode: the player works through the picture one block at a time.

#include "framework/controls/CustomStateButton.h"
#include "screens/game/tools/PuzzleToolBar.h"
#include "screens/game/tools/SelectAreaView.h"

namespace tesselko {
namespace {

constexpr Seconds RegionFocusTime = 0.45f;

}  // namespace

// No puzzle is offered in regions, so the button has nothing to open.
void PuzzleToolBar::OnButtonAreaClicked() {
  btnArea->GetNode().SetActive(false);
}

// Also moves the player on while the mode is already running: ApplyRegionRule calls it with the
// same division count and a new index, and the three fields are overwritten. They must match what
// the puzzle and both panels were told, because ApplyRegionRule reads only the fields.
void PuzzleToolBar::SelectRegion(int divisionCount, int regionIndex) {
  puzzle->SetRegionBackgroundPreview(divisionCount, regionIndex);
  puzzlePiecesPanel->SortRegionPieces(divisionCount, regionIndex, true);
  puzzlePanel->FocusRegion(divisionCount, regionIndex, RegionFocusTime);
  isRegionModeActive = true;
  currentRegionDivisionCount = divisionCount;
  currentRegionIndex = regionIndex;
}

void PuzzleToolBar::ExitRegionMode() {
  selectAreaView->Hide();
  puzzle->ClearRegionMode();
  puzzlePiecesPanel->ClearRegionSort();
  isRegionModeActive = false;
  // Index 0 is also a real region, so isRegionModeActive, not the index, tells whether a region is
  // chosen.
  currentRegionDivisionCount = 0;
  currentRegionIndex = 0;
  btnArea->SetState(false);
}

std::vector<int> PuzzleToolBar::GetCompletedAreaIndices(int divisionCount) const {
  std::vector<int> completed;
  for (int index = 0; index < divisionCount; ++index) {
    if (puzzle->IsRegionComplete(divisionCount, index)) completed.push_back(index);
  }
  return completed;
}

void PuzzleToolBar::ApplyRegionRule(const PuzzlePiece& placed) {
  const int count = currentRegionDivisionCount;
  // A piece laid outside the current region cannot have finished it, so the completeness check is
  // skipped.
  if (!isRegionModeActive || !puzzle->IsPieceInRegion(&placed, count, currentRegionIndex)) return;
  if (!puzzle->IsRegionComplete(count, currentRegionIndex)) return;

  const int next = puzzle->GetNextIncompleteRegionClockwise(count, currentRegionIndex);
  // A negative result means there is no region to move on to. The mode then stays on with the
  // finished region selected.
  if (next >= 0) SelectRegion(count, next);
}

void PuzzleToolBar::DropEdgeFilterIfRegionEdgesPlaced() {
  if (puzzle->AreAllEdgePiecesInRegionOnBoard(currentRegionDivisionCount, currentRegionIndex)) ExitSortCornerPieces();
}

}  // namespace tesselko
