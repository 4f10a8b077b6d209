#pragma once

#include <vector>

#include "puzzle/input/PointerFrame.h"
#include "puzzle/tray/LastPieceTarget.h"
#include "puzzle/tray/TrayGesture.h"
#include "puzzle/tray/TrayList.h"

namespace tesselko {

// Sees every held piece from touch to release: lifts it out of the tray, tries live snaps on the way, and drops it
// into the tray or onto the board. PuzzlePieceInteraction moves it in between.
class TrayDrags : public Trackable {
public:
  // One finger on one piece.
  struct MovingPieceData {
    Handle<PuzzlePiece> puzzlePiece;
    int pointerId = 0;
    Vec2 pointerDownPosition;
    Vec2 scrollContentStartPosition;
    TrayGesture gesture;
    double nextLiveSnapCheckTime = 0;

    Node& GetMoveTransform() const { return puzzlePiece->ItemNode(); }
  };

  TrayDrags(const TrayParts& parts, TrayList& list);

  bool IsEmpty() const { return movingPieces.empty(); }
  // Whether a finger is on this piece or on another of its cluster.
  bool Holds(const PuzzlePiece& piece) const;
  // Forgets the held pieces, wherever they are.
  void Clear();
  // The snap test of a piece that has been let go over the board. True when it was placed or joined.
  static bool OnDropInPuzzlePanel(const MovingPieceData& target);

private:
  void OnPuzzlePieceCreated(PuzzlePiece& piece);
  void OnPuzzleClearedValue() { Clear(); }
  void OnPiecePointerDown(const PointerFrame& frame, PuzzlePiece& piece);
  void OnPieceDrag(const PointerFrame& frame, PuzzlePiece& piece);
  void OnPiecePointerUp(const PointerFrame& frame, PuzzlePiece& piece);
  void OnPiecePositionUpdated(PuzzlePiece& piece);
  void OnPuzzlePanelScaleUpdated(float zoom);

  MovingPieceData* Find(const PuzzlePiece& piece);
  void CreateMovingPieceData(const PointerFrame& frame, PuzzlePiece& piece);
  // Also gives the tray its scrolling back and takes down the last-piece target.
  void RemoveMovingPieceData(const PuzzlePiece& piece);
  void ReportDrag(const PuzzlePiece& piece) const;
  void LockTrayScrollForPieceDrag(const MovingPieceData& moving);
  void RestoreTrayScrollAfterPieceDrag() { list.LockScroll(false); }

  void PickUp(PuzzlePiece& piece);
  void Lift(const PointerFrame& frame, PuzzlePiece& piece, float targetWorldY);
  Vec2 HeldScale(const PuzzlePiece& piece) const;
  void OnPieceDrop(const MovingPieceData& target);
  void DropIntoTray(PuzzlePiece& piece);
  void DropOnBoard(const MovingPieceData& target);
  static void SetPieceDropInPuzzle(const MovingPieceData& target);
  // By value, for it removes the record.
  void TryCompleteLiveSnap(MovingPieceData target);

  bool IsTrayPiecePastLiftLine(float pieceWorldY) const;
  bool IsMovingPieceInPanel(const PuzzlePiece& piece) const;

  const TrayParts& parts;
  TrayList& list;
  std::vector<MovingPieceData> movingPieces;
  LastPieceTarget lastPieceTarget;
};

}  // namespace tesselko
