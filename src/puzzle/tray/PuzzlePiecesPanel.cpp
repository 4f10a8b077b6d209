/*
 * Connects the tray's parts and passes the requests of the game screen on to the list, the drags,
 * the filter and the hint. Items that come back from the board are stopped, packed, marked as Tray
 * and inserted, in that order. The filter tools first change the filter's settings and then apply
 * them to the tray.
 */
#include "puzzle/tray/PuzzlePiecesPanel.h"

#include "engine/io/Preferences.h"
#include "puzzle/tray/PieceGroup.h"
#include "puzzle/tray/TraySheet.h"

namespace tesselko {

// The list is given the member and not the parameter, which has been moved from by then. This
// relies on parts being declared before list.
PuzzlePiecesPanel::PuzzlePiecesPanel(TrayParts trayParts, const TraySlots& slots)
    : parts(std::move(trayParts)), list(parts, slots) {
  parts.openSelectViewBtn->onClick.Connect(*this, &PuzzlePiecesPanel::OpenSelectPuzzleView);
  parts.puzzlePanel->OnRefitted.Connect(*this, &PuzzlePiecesPanel::FollowRefit);
}

void PuzzlePiecesPanel::FollowRefit() {
  list.Settle();
  // It would go on carrying its pieces to where their cells were.
  if (demoPiece) StartFirstPlayDemo();
}

void PuzzlePiecesPanel::RebuildPiecesLayout(bool resetScrollPosition) {
  if (resetScrollPosition) list.ScrollToStart();
  list.Settle();
  list.SmoothClampScroll(0);
}

void PuzzlePiecesPanel::OpenSelectPuzzleView() {
  // Opening the sheet switches the tray off, which must not happen while a finger holds a piece.
  if (!selectPuzzleView || HasMoveingPiece()) return;
  TraySheet& sheet = *selectPuzzleView->Get<TraySheet>();
  sheet.Bind(*this, *parts.puzzle);
  if (selectPuzzleView->IsActiveSelf()) return sheet.RefreshItems();
  selectPuzzleView->SetActive(true);
  GetNode().SetActive(false);
}

bool PuzzlePiecesPanel::ShouldShowNewbieSelectPuzzleView() const {
  return newbieSelectPuzzleView && !newbieSelectPuzzleView->IsActiveSelf() &&
         Preferences::GetInt("NewbieSelectPuzzleView_Shown") == 0;
}

void PuzzlePiecesPanel::ClearNoConnectPieces() {
  PieceList loose = parts.puzzle->GetNoConnectPiecesOnBorad();
  for (const PuzzlePieceCluster* cluster : parts.puzzle->GetNoConnectClustersOnBoard()) {
    // One member stands for the whole cluster, as the PieceGroup calls and ItemNode() below reach
    // the rest through it.
    loose.push_back(cluster->PuzzlePieces().front());
  }

  std::vector<Node*> items;
  for (PuzzlePiece* piece : loose) {
    // A piece under a finger or carried by the hint stays with whatever is moving it.
    if (drags.Holds(*piece) || hint.Carries(*piece)) continue;
    PieceGroup::Halt(*piece);
    // The board's own filters may have hidden it.
    for (const PuzzlePiece* member : piece->GetClusterPieces()) member->GetNode().SetActive(true);
    // Packed after the halt, so that the proxy is made around pieces that have stopped.
    PieceGroup::Pack(*piece);
    PieceGroup::SetState(*piece, PuzzlePieceState::Tray);
    // The child count as index means behind the last item.
    list.Insert(piece->ItemNode(), PiecesParent().ChildCount());
    piece->DoScaleTween(Vec2(1));
    items.push_back(&piece->ItemNode());
  }
  list.SlideIn(items);
}

void PuzzlePiecesPanel::SortCornerPieces(bool isSortCornerPieces) {
  SetIsSortCornerPieces(isSortCornerPieces);
  filter.ApplyTrayFilters();
}

void PuzzlePiecesPanel::SortRegionPieces(int divisionCount, int regionIndex, bool isSortRegionPieces) {
  // Without the flag the region stays empty, so the same call also lifts the filter.
  filter.region.reset();
  if (isSortRegionPieces) filter.region = {divisionCount, regionIndex};
  filter.ApplyTrayFilters();
}

void PuzzlePiecesPanel::ClearRegionSort() {
  // The exchange gives the old region, so nothing is filtered again when none was set.
  if (std::exchange(filter.region, std::nullopt)) filter.ApplyTrayFilters();
}

void PuzzlePiecesPanel::ClearAllClustersWrapper() {
  for (const auto& cluster : parts.puzzle->Clusters()) cluster->DestroyWrapper();
}

}  // namespace tesselko
