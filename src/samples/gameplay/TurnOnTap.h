#pragma once

#include "puzzle/board/PuzzlePiece.h"
#include "puzzle/input/PointerFrame.h"

namespace tesselko {

// A tap gives the piece on its node a quarter turn, while its board has rotation on. Without this such a puzzle could
// not be finished, for only an upright piece snaps.
class TurnOnTap : public Component {
protected:
  void OnAdded() override;

private:
  void OnPointerDown(const PointerFrame& frame, PuzzlePiece& piece);
  void OnPointerUp(const PointerFrame& frame, PuzzlePiece& piece);

  Vec2 downPosition;
  double downTime = 0;
};

}  // namespace tesselko
