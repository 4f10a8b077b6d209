/*
 * Works out the tilt speed limit once on waking, then follows the piece's events: a snap flattens
 * and disables it, a reset enables it again. A node without both a piece and its interaction gets
 * it disabled for good.
 */
#include "puzzle/effects/PuzzlePieceDragTilt.h"

#include "engine/core/Screen.h"
#include "puzzle/board/PuzzlePiece.h"
#include "puzzle/input/PuzzlePieceInteraction.h"

namespace tesselko {

void PuzzlePieceDragTilt::Awake() {
  auto* piece = GetNode().Get<PuzzlePiece>();
  if (!piece || !GetNode().Get<PuzzlePieceInteraction>()) return SetEnabled(false);
  if (!IsEnabled()) return;

  // With the default share, a screen of 1080 by 2400 gives 0.005 * 2400 = 12 pixels.
  maxTiltSpeed = tiltSpeed * std::max(Screen::Size().x, Screen::Size().y);
  const auto restore = [this](PuzzlePiece&, PuzzlePieceEventOrigin) { DisableAndRestore(); };
  piece->OnSnappedToPuzzleBoard.Connect(*this, restore);
  piece->OnSnappedToPuzzleCluster.Connect(*this, restore);
  piece->OnPuzzlePieceReset.Connect(*this, [this](PuzzlePiece&) { SetEnabled(true); });
}

void PuzzlePieceDragTilt::DisableAndRestore() {
  // Cleared along with the real angles, so that no old target is waiting when a reset enables the
  // component.
  targetRotation = {};
  GetNode().SetLocalEulerAngles({});
  SetEnabled(false);
}

}  // namespace tesselko
