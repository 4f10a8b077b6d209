#pragma once

#include <vector>

#include "engine/scene/NodeTemplate.h"
#include "puzzle/effects/DefaultClusterShadowEffect.h"

namespace tesselko {

// Keeps one shadow effect for each cluster. A scene that wants them sets PuzzleView and connects the board's
// OnPuzzlePieceCreated and OnClusterRemoved to the functions of the same names; the game screen does not.
class ClustersShadowEffectHandler : public Component {
public:
  // Builds a node with a BaseClusterShadowEffect.
  NodeTemplate effectTemplate{"ClusterShadow", DefaultClusterShadowEffect::Build};
  Handle<Puzzle> PuzzleView;

  void OnPuzzlePieceCreated(PuzzlePiece& piece);
  void OnPuzzlePieceSnappedToCuster(PuzzlePiece& piece, PuzzlePieceEventOrigin origin);
  void OnClusterRemoved(PuzzlePieceCluster& cluster);

  // Null for a cluster that has none.
  BaseClusterShadowEffect* EffectOf(const PuzzlePieceCluster* cluster) const;

private:
  std::vector<Handle<BaseClusterShadowEffect>> effects;
};

}  // namespace tesselko
