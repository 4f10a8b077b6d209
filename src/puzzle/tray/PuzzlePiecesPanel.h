#pragma once

#include "framework/menu/MenuWidget.h"
#include "puzzle/tray/TrayFilter.h"
#include "puzzle/tray/TrayHint.h"

namespace tesselko {

// The tray: a bar of one or two scrolling rows that holds the pieces not yet on the board. BuildPlayArea makes one.
//
// This is the face it shows to the game screen and the tools. TrayList keeps the items in their slots, TrayDrags
// carries pieces between tray and board, and TrayFilter and TrayHint are the tools. For the tutorials see
// TrayTutorials.
class PuzzlePiecesPanel : public MenuWidget {
public:
  using MovingPieceData = TrayDrags::MovingPieceData;

  // The demonstration of the select sheet, where the screen has one.
  Handle<Node> newbieSelectPuzzleView;

  // Before the puzzle has made its first piece.
  PuzzlePiecesPanel(TrayParts trayParts, const TraySlots& slots);

  // Fills the tray with those of `pieces` that are in state Tray: in the order of the resumed save, else freshly dealt.
  // Shows its node, except in a piece-hunter game.
  void Initialize(const PieceList& pieces);

  bool IsDoubleRow() const { return list.Slots().isDoubleRow; }
  // Its children are the items that show, in order: pieces, and the proxies of clusters.
  Node& PiecesParent() const { return *parts.piecesParent; }
  const TrayParts& Parts() const { return parts; }
  // Whether a finger is on a piece, in the tray or on the board.
  bool HasMoveingPiece() const { return !drags.IsEmpty(); }

  // The snap test of a piece that has been let go over the board. True when it was placed or joined.
  static bool OnDropInPuzzlePanel(const MovingPieceData& target) { return TrayDrags::OnDropInPuzzlePanel(target); }

  // For whoever has taken items out of PiecesParent().
  void RebuildPiecesLayout(bool resetScrollPosition);
  // Takes the heights of the row mode that is set now.
  void ResetPuzzlePiecesPanel();
  // Gives every cluster that is wholly in state Tray its proxy, and a place at the end, unless it has them.
  void CreateTrayClusters();

  // Shows the select button. `sheet` carries a TraySheet.
  void SetSelectPuzzleView(Node& sheet);
  void OpenSelectPuzzleView();
  // Whether there is a demonstration of the sheet that is not showing and has never been marked as seen.
  bool ShouldShowNewbieSelectPuzzleView() const;

  // ---- Tools

  // The hint, which starts at once. Gives true when it has placed its pieces, and false when it had none to place.
  Future<bool> AutoSnapToBoard() { return hint.AutoSnapToBoard(); }
  // Sends the loose pieces and clusters back to the end of the tray, whatever the filters say.
  void ClearNoConnectPieces();

  bool IsSortCornerPieces() const { return filter.isSortCornerPieces; }
  void SortCornerPieces(bool isSortCornerPieces);
  // Leaves the items as they are until a filter is next applied.
  void SetIsSortCornerPieces(bool isSortCornerPieces) { filter.isSortCornerPieces = isSortCornerPieces; }
  void SortRegionPieces(int divisionCount, int regionIndex, bool isSortRegionPieces);
  void ClearRegionSort();

  // ---- Ending a game

  void ClearAllMovingPieces() { drags.Clear(); }
  void ClearAllClustersWrapper();

protected:
  void OnDestroy() override { drags.Clear(); }

private:
  void Deal(const PieceList& pieces, bool forTutorial);
  void Restore(const PieceList& pieces, const std::vector<PuzzlePieceTrayData>& records);
  void Append(PuzzlePiece& piece);
  void StartFirstPlayDemo();
  Routine DelayGetViewportCorners();
  void FollowRefit();

  TrayParts parts;
  TrayList list;
  TrayDrags drags{parts, list};
  TrayFilter filter{parts, list};
  TrayHint hint{parts, list, drags};
  Handle<Node> selectPuzzleView;
  // One of the copies that the first-play demonstration moves, for as long as it runs.
  Handle<Node> demoPiece;
  TaskHandle cullingDelay;
};

}  // namespace tesselko
