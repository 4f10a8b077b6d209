#pragma once

#include <vector>

#include "puzzle/effects/ClustersShadowEffectHandler.h"
#include "puzzle/effects/PuzzlePieceDragTilt.h"

namespace tesselko::Showcase {

// Gives a board the effects that the game leaves off, and drives them: a dragged piece leans into its movement over a
// shadow, a dragged cluster casts one, and each snap sends a ripple through the placed pieces.
class PieceEffectsDemo : public Component {
public:
  // Before the puzzle has made its first piece.
  explicit PieceEffectsDemo(Puzzle& puzzle) : puzzle(puzzle) {}

protected:
  void Awake() override;
  void Update() override;

private:
  struct Leaning {
    Handle<PuzzlePiece> piece;
    Handle<PuzzlePieceDragTilt> tilt;
    Vec2 lastPosition;
  };

  void Decorate(PuzzlePiece& piece);
  void Ripple(PuzzlePiece& origin, bool isBoardSnap);
  void ShadeIfDragged(const PuzzlePieceCluster& cluster) const;
  static void Lean(Leaning& leaning);

  Handle<Puzzle> puzzle;
  Handle<ClustersShadowEffectHandler> shadows;
  std::vector<Leaning> leanings;
};

}  // namespace tesselko::Showcase
