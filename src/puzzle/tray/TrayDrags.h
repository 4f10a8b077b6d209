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
  TrayDrags(const TrayParts& parts, TrayList& list);

  bool IsEmpty() const { return movingPieces.empty(); }
  // Whether a finger is on this piece or on another of its cluster.
  bool Holds(const PuzzlePiece& piece) const;
  // Forgets the held pieces, wherever they are.
  void Clear();

private:
  struct MovingPieceData {
    Handle<PuzzlePiece> puzzlePiece;
    int pointerId = 0;
    Vec2 pointerDownPosition;
    Vec2 scrollContentStartPosition;
    TrayGesture gesture;
    double nextLiveSnapCheckTime = 0;
  };

  void Watch(PuzzlePiece& piece);
  void OnPiecePointerDown(const PointerFrame& frame, PuzzlePiece& piece);
  void OnPieceDrag(const PointerFrame& frame, PuzzlePiece& piece);
  void OnPiecePointerUp(const PointerFrame& frame, PuzzlePiece& piece);
  void OnPiecePositionUpdated(PuzzlePiece& piece);
  void OnPuzzlePanelScaleUpdated(float zoom);

  MovingPieceData* Find(const PuzzlePiece& piece);
  void Forget(const PuzzlePiece& piece);
  void ReportDrag(const PuzzlePiece& piece) const;
  void LockTrayScroll(const MovingPieceData& moving);

  void PickUp(PuzzlePiece& piece);
  void Lift(const PointerFrame& frame, PuzzlePiece& piece, float targetWorldY);
  Vec2 HeldScale(const PuzzlePiece& piece) const;
  void DropIntoTray(PuzzlePiece& piece);
  void DropOnBoard(PuzzlePiece& piece);
  void CompleteLiveSnap(PuzzlePiece& piece);

  bool IsTrayPiecePastLiftLine(float pieceWorldY) const;
  bool IsMovingPieceInPanel(const PuzzlePiece& piece) const;

  const TrayParts& parts;
  TrayList& list;
  std::vector<MovingPieceData> movingPieces;
  LastPieceTarget lastPieceTarget;
};

}  // namespace tesselko
