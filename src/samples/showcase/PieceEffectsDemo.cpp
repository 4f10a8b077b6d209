/*
 * Awake adds the shadow handler and connects the puzzle's signals, so pieces created before it
 * would get no effects. Decorate equips each new piece and records it with its tilt in leanings.
 * Update then walks that list to turn the pieces, and walks the puzzle's clusters to keep their
 * shadows in step with dragging. Ripple runs apart from this, as a routine started by a snap.
 */
#include "samples/showcase/PieceEffectsDemo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Screen.h"
#include "framework/tween/ValueTween.h"
#include "puzzle/effects/PuzzlePieceAnimation.h"
#include "puzzle/effects/PuzzlePieceShadow.h"
#include "puzzle/input/PuzzlePieceInteraction.h"
#include "saves/Settings.h"

namespace tesselko::Showcase {
namespace {

constexpr float MaxTiltDegrees = 30;
constexpr float ShadowDistance = 26;
constexpr float ShadowAlpha = 0.45f;
// The share of the way to its target that a tilt goes in one frame.
constexpr float TiltFollowShare = Settings::PuzzleSettings::PuzzlePieceDragTilt_TargetFolloSpeed;

constexpr float RippleRadiusCells = 4;
constexpr float RippleCellsPerSecond = 9;
constexpr float RippleDip = 0.14f;

bool IsDragged(const PuzzlePiece* piece) {
  return piece->puzzlePieceInteraction->IsDragging();
}

}  // namespace

void PieceEffectsDemo::Awake() {
  shadows = GetNode().Add<ClustersShadowEffectHandler>();
  shadows->PuzzleView = puzzle;
  puzzle->OnPuzzlePieceCreated.Connect(*shadows, &ClustersShadowEffectHandler::OnPuzzlePieceCreated);
  puzzle->OnClusterRemoved.Connect(*shadows, &ClustersShadowEffectHandler::OnClusterRemoved);
  puzzle->OnPuzzlePieceCreated.Connect(*this, &PieceEffectsDemo::Decorate);
  puzzle->OnPuzzleSnapConfirmed.Connect(*this, &PieceEffectsDemo::Ripple);
}

void PieceEffectsDemo::Decorate(PuzzlePiece& piece) {
  // The effects read their settings as they wake.
  Node& node = piece.GetNode();
  // The node is off while components are added, so they wake no sooner than the last line, and a
  // piece that was inactive stays so.
  const bool wasActive = node.IsActiveSelf();
  node.SetActive(false);

  auto& tilt = node.Add<PuzzlePieceDragTilt>();
  tilt.maxTiltAngle = MaxTiltDegrees;
  leanings.push_back({piece, tilt, {}});

  auto& shadow = node.Add<PuzzlePieceShadow>();
  shadow.referenceMaxTiltAngle = MaxTiltDegrees;
  shadow.shadowOffset = ShadowDistance;
  shadow.shadowColor = Color::Black().WithAlpha(ShadowAlpha);

  auto& dip = node.Add<ValueTween>();
  dip.onValue.Connect(piece, [&piece](float progress) {
    // Half a sine wave: the scale is 1 at progress 0, falls to 1 - 0.14 = 0.86 at 0.5 and is back
    // to 1 at the end.
    piece.RotationParent().SetLocalScale(1 - RippleDip * std::sin(progress * std::numbers::pi_v<float>));
  });
  node.Add<PuzzlePieceAnimation>().animations = {dip};
  node.SetActive(wasActive);
}

void PieceEffectsDemo::Ripple(PuzzlePiece& origin, bool isBoardSnap) {
  if (!isBoardSnap) return;
  PieceList placed = puzzle->PuzzlePieces();
  std::erase_if(placed, [](const PuzzlePiece* piece) { return piece->State() != PuzzlePieceState::Board; });
  // At 9 cells per second the ripple covers its radius of 4 cells in about 0.44 seconds.
  StartRoutine(puzzle->CirclePiecesAnimationRoutine(puzzle->LocalCellCenter(origin.Location()), std::move(placed),
                                                    PuzzlePieceAnimationType::SnappedToBoardAnimation,
                                                    RippleRadiusCells, RippleCellsPerSecond));
}

void PieceEffectsDemo::Update() {
  for (Leaning& leaning : leanings) Lean(leaning);
  for (const auto& cluster : puzzle->Clusters()) ShadeIfDragged(*cluster);
}

void PieceEffectsDemo::Lean(Leaning& leaning) {
  Node& node = leaning.piece->GetNode();
  PuzzlePieceDragTilt& tilt = *leaning.tilt;
  const Vec2 position = Screen::FromWorld(node.Position());
  // Stores the new position before the early return, so that a tilt switched on again measures one
  // frame's step and not the whole way moved meanwhile.
  const Vec2 step = position - std::exchange(leaning.lastPosition, position);
  if (!tilt.IsActiveAndEnabled()) return;

  // A piece that is not dragged gets no push, so its target is upright.
  const Vec2 push = IsDragged(leaning.piece) ? glm::clamp(step / tilt.MaxTiltSpeed(), -1.0f, 1.0f) : Vec2{};
  // Sideways movement turns the piece about y, and vertical movement about x. A push of {0.5, 0}
  // gives a target of -15 degrees about y.
  tilt.targetRotation = Vec3{push.y, -push.x, 0} * tilt.maxTiltAngle;
  node.SetLocalEulerAngles(glm::mix(node.LocalEulerAngles(), tilt.targetRotation, TiltFollowShare));
}

void PieceEffectsDemo::ShadeIfDragged(const PuzzlePieceCluster& cluster) const {
  BaseClusterShadowEffect* effect = shadows->EffectOf(&cluster);
  if (!effect) return;
  const PieceList& pieces = cluster.PuzzlePieces();
  // Runs every frame, so the effect is told of a drop or a drag repeatedly. An empty cluster also
  // leaves here, as std::ranges::min below must not be given an empty range.
  if (std::ranges::none_of(pieces, IsDragged)) {
    effect->OnClusterDrop();
    return;
  }
  // The shadow is drawn with the piece it is given, so that has to be the one beneath the others.
  effect->OnClusterDrag(
      *std::ranges::min(pieces, {}, [](const PuzzlePiece* piece) { return piece->GetNode().SiblingIndex(); }));
}

}  // namespace tesselko::Showcase
