/*
 * Turns snaps into shadows: each new piece is connected here, and when it snaps to a cluster, that
 * cluster's effect is found or built and given the piece. EffectOf is the single lookup for adding
 * and removing. Fading the shadow in and out is left to whoever calls the effect's drag and drop
 * functions.
 */
#include "puzzle/effects/ClustersShadowEffectHandler.h"

namespace tesselko {

void ClustersShadowEffectHandler::OnPuzzlePieceCreated(PuzzlePiece& piece) {
  piece.OnSnappedToPuzzleCluster.Connect(*this, &ClustersShadowEffectHandler::OnPuzzlePieceSnappedToCuster);
}

void ClustersShadowEffectHandler::OnPuzzlePieceSnappedToCuster(PuzzlePiece& piece, PuzzlePieceEventOrigin) {
  BaseClusterShadowEffect* effect = EffectOf(piece.Cluster());
  if (!effect) {
    effect = effectTemplate.Instantiate(PuzzleView->GetNode()).Get<BaseClusterShadowEffect>();
    // Both handles have to be set before AddShadowForPuzzlePiece, which reads them to place and
    // size the node.
    effect->AssignedCluster = piece.Cluster();
    effect->PuzzleView = PuzzleView;
    effects.emplace_back(effect);
  }
  effect->AddShadowForPuzzlePiece(piece);
}

void ClustersShadowEffectHandler::OnClusterRemoved(PuzzlePieceCluster& cluster) {
  BaseClusterShadowEffect* effect = EffectOf(&cluster);
  if (!effect) return;
  effect->Clear();
  effect->GetNode().Destroy();
  std::erase(effects, effect);
}

BaseClusterShadowEffect* ClustersShadowEffectHandler::EffectOf(const PuzzlePieceCluster* cluster) const {
  for (BaseClusterShadowEffect* effect : effects) {
    // An effect whose node was destroyed elsewhere leaves an empty handle, which is skipped.
    if (effect && effect->AssignedCluster == cluster) return effect;
  }
  return nullptr;
}

}  // namespace tesselko
