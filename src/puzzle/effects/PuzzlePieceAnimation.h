#pragma once

#include <vector>

#include "framework/tween/TweenBase.h"

namespace tesselko {

enum class PuzzlePieceAnimationType { SnappedToBoardAnimation = 0, SnappedToClusterAnimation = 1 };

// Tweens that the piece on the same node plays when one of the board's ripples reaches it.
class PuzzlePieceAnimation : public Component {
public:
  PuzzlePieceAnimationType pieceAnimationType = PuzzlePieceAnimationType::SnappedToBoardAnimation;
  std::vector<Handle<TweenBase>> animations;

  // Does nothing while the component is disabled.
  void PlayAnimations();

protected:
  void Awake() override;
};

}  // namespace tesselko
