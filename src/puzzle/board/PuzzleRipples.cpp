// Animations that spread over the pieces from a point.

#include "puzzle/board/Puzzle.h"
#include "puzzle/effects/PuzzlePieceAnimation.h"

namespace tesselko {
namespace {

void PlayAnimations(const PuzzlePiece& piece, PuzzlePieceAnimationType type) {
  for (PuzzlePieceAnimation* animation : piece.GetNode().GetAllInChildren<PuzzlePieceAnimation>()) {
    if (animation->pieceAnimationType == type) animation->PlayAnimations();
  }
}

}  // namespace

// Distances are in piece sizes: at a speed of 10 and a frame of 0.02 seconds the circle grows by
// 0.2 of a piece. The list is a copy that the routine owns and shrinks, so a reached piece plays
// once.
Routine Puzzle::CirclePiecesAnimationRoutine(Vec2 atLocation, PieceList toCheck, PuzzlePieceAnimationType type,
                                             float maxRadius, float speedMultiplier) const {
  for (float radius = 0; radius < maxRadius;) {
    co_await NextFrame();
    // The cap makes the last pass run at exactly maxRadius. A piece at that very distance is not
    // reached, as the comparison is strict.
    radius = std::min(radius + speedMultiplier * Time::Delta(), maxRadius);
    std::erase_if(toCheck, [&](const PuzzlePiece* piece) {
      const bool isReached = glm::distance(piece->GetNode().LocalPosition(), atLocation) < radius * puzzlePieceRectSize;
      if (isReached) PlayAnimations(*piece, type);
      return isReached;
    });
  }
}

Routine Puzzle::ConerCirclePiecesAnimationRoutine(float speedMultiplier) const {
  co_await Wait(2.0f * static_cast<float>(puzzleData->rows) / (speedMultiplier * puzzlePieceRectSize));
}

}  // namespace tesselko
