/*
 * Plays a piece's tweens together, and puts them back to progress 0 when the piece on the same
 * node is reset.
 */
#include "puzzle/effects/PuzzlePieceAnimation.h"

#include "puzzle/board/PuzzlePiece.h"

namespace tesselko {

void PuzzlePieceAnimation::Awake() {
  auto* piece = GetNode().Get<PuzzlePiece>();
  if (!piece) return;
  piece->OnPuzzlePieceReset.Connect(*this, [this](PuzzlePiece&) {
    // The list is read at each reset, so tweens added after Awake are included.
    for (TweenBase* animation : animations) animation->AtProgress(0);
  });
}

void PuzzlePieceAnimation::PlayAnimations() {
  if (!IsEnabled()) return;
  for (TweenBase* animation : animations) animation->PlayForward(true);
}

}  // namespace tesselko
