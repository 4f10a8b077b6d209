/*
 * Shows the gathered silhouette under a dragged piece by moving its node there and running the
 * colour tween forward, then backward on the drop. `state` lets only the first drag call and the
 * first drop call of a pair act.
 */
#include "puzzle/effects/DefaultClusterShadowEffect.h"

namespace tesselko {
namespace {

constexpr Color ShadowColor = Color::Black().WithAlpha(0.35f);

}  // namespace

void DefaultClusterShadowEffect::Build(Node& node) {
  node.Add<RawImage>().SetColor(Color::Clear());
  // Added before the effect, whose Awake looks the tween up.
  node.Add<ColorTween>(Color::Clear(), ShadowColor);
  node.Add<DefaultClusterShadowEffect>();
}

void DefaultClusterShadowEffect::Awake() {
  BaseClusterShadowEffect::Awake();
  colorTween = GetNode().Get<ColorTween>();
}

void DefaultClusterShadowEffect::OnClusterDrag(PuzzlePiece& target) {
  if (std::exchange(state, true)) return;
  colorTween->PlayForward(/*resetValue=*/false);

  Node& node = GetNode();
  node.SetParent(target.GetNode());
  node.SetAsFirstSibling();
  // Setting the position afresh keeps the offset from adding up over drags. The offset comes after
  // the new parent, as it is in that parent's local units.
  node.SetPosition(AssignedCluster->Min());
  node.SetLocalPosition(node.LocalPosition() + shadowOffset);
}

void DefaultClusterShadowEffect::OnClusterDrop() {
  if (std::exchange(state, false)) colorTween->PlayBackward(/*resetValue=*/false);
}

}  // namespace tesselko
