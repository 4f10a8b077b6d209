/*
 * Carries out the placing, joining, sliding, turning and scaling of one piece. Placing, joining
 * and sliding share moveTween, so each stops or completes the earlier move before it starts its
 * own; scaling has a separate tween and acts on ItemNode(), which may be the cluster's proxy.
 * ConnectTo() starts the alignment moves and only then merges, because until the merge
 * GetClusterPieces() still gives the moving side alone. SetPuzzleObject() has to come before any
 * placing, joining or sliding.
 */
#include "puzzle/board/PuzzlePiece.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/tween/Tweens.h"
#include "puzzle/board/Puzzle.h"

namespace tesselko {
namespace {

constexpr Seconds SlideIntoBoundsDuration = 0.25f;
constexpr Seconds ShortestScaleDuration = 0.1f;
constexpr float DegreesPerDirection = 90;

}  // namespace

Puzzle& PuzzlePiece::GetPuzzle() const {
  return *puzzle;
}

void PuzzlePiece::SetState(PuzzlePieceState value) {
  state = value;
  ApplyTouchArea();
}

void PuzzlePiece::SetCluster(PuzzlePieceCluster* value) {
  cluster = value;
}

// Handed out as a copy, so callers can go on through the list while clusters are merged or
// cleared.
PieceList PuzzlePiece::GetClusterPieces() {
  return cluster ? cluster->PuzzlePieces() : PieceList{this};
}

Node& PuzzlePiece::ItemNode() const {
  return cluster && cluster->Wrapper() ? *cluster->Wrapper() : GetNode();
}

void PuzzlePiece::SetIndex(int x, int y, bool corner) {
  index = {x, y};
  isCorner = corner;
}

void PuzzlePiece::SetPuzzleObject(Puzzle& owner) {
  puzzle = owner;
}

void PuzzlePiece::SetPolygonData(const Polygon& value) {
  SetPolygon(value);
  GetNode().SetName(fmt::format("PuzzlePiece: {}:{}", polygon.location.x, polygon.location.y));
}

void PuzzlePiece::SetTouchAreaScale(float scale) {
  overlayTouchAreaScale = scale;
  ApplyTouchArea();
}

void PuzzlePiece::SetMaterial(MaterialPtr material) {
  originalSharedMaterial = material;
  PuzzlePieceRenderer::SetMaterial(std::move(material));
}

Rect PuzzlePiece::PositionRestrictionWorldRect() const {
  return puzzle->PuzzleBoardWorldRect();
}

void PuzzlePiece::ResetToDefault() {
  // A move left over from the last puzzle would carry the piece off in the next.
  StopTweens();
  // Forced, because a piece left turned has to come upright even where the board has rotation off.
  RotateTo(PuzzlePieceDirection::Up, true, PuzzlePieceEventOrigin::SaveFile);
  SetState(PuzzlePieceState::Tray);
  OnPuzzlePieceReset.Emit(*this);
}

void PuzzlePiece::SnapToBoard(PuzzlePieceEventOrigin eventOrigin, bool needAnim) {
  StopTweens();
  SetState(PuzzlePieceState::Board);

  Node& node = GetNode();
  node.SetParent(puzzle->GetNode());
  node.SetLocalScale(1.0f);
  // The target is local to the board, so a pan meanwhile does not spoil the landing. Cell 0:0 lies
  // half a cell in from the lower left corner.
  const Vec2 home = puzzle->LocalCellCenter(Location());
  if (needAnim) {
    moveTween = TweenLocalMove(node, home, SnapAlignmentDuration).SetEase(Ease::InQuad);
    moveTween.OnComplete(*this, [this, eventOrigin] { OnSnappedToPuzzleBoardAnimFinish.Emit(*this, eventOrigin); });
  } else {
    node.SetLocalPosition(home);
  }

  OnSnappedToPuzzleBoard.Emit(*this, eventOrigin);
  if (needAnim) puzzle->OnPuzzleOnBoard.Emit(puzzle->PieceOnEdge(*this));
}

void PuzzlePiece::TrySnapClusterToBoard(int finalIndex) {
  for (PuzzlePiece* member : GetClusterPieces()) {
    if (member->state == PuzzlePieceState::Board) continue;
    member->SnapToBoard(PuzzlePieceEventOrigin::Player, true);
    member->GetNode().SetSiblingIndex(finalIndex);
  }
  puzzle->ClearCluster(cluster);
}

void PuzzlePiece::ConnectTo(PuzzlePiece& target) {
  if (target.state == PuzzlePieceState::Board) return;
  KillScaleTween();

  // The target's side has to be at rest for this side to end up in line with it.
  const PieceList stationary = target.GetClusterPieces();
  for (PuzzlePiece* member : stationary) member->FinishMove();
  for (PuzzlePiece* member : stationary) member->SetTouchable(false);

  for (PuzzlePiece* member : GetClusterPieces()) {
    // Measured from the target's cell: a member at 3:2 joining a target at 4:2 goes one cell to
    // the left of it.
    const Vec2 offset = Vec2(member->Location() - target.Location()) * puzzle->PuzzlePieceWorldSize();
    member->ConnectTweenMove(target.GetNode().Position() + offset, target, PuzzlePieceEventOrigin::Player);
  }
  MergeClusters(target);
}

// A target that has a cluster keeps it, and this side's pieces move over. Otherwise the target
// joins this side's cluster, which is first created for a lone piece, so two single pieces form
// one cluster of two.
void PuzzlePiece::MergeClusters(PuzzlePiece& target) {
  constexpr auto Origin = PuzzlePieceEventOrigin::Player;
  if (target.cluster) {
    const PieceList joining = GetClusterPieces();
    puzzle->ClearCluster(cluster);
    for (PuzzlePiece* member : joining) member->JoinCluster(*target.cluster, Origin);
    return;
  }
  if (!cluster) JoinCluster(puzzle->CreateCluster(), Origin);
  target.JoinCluster(*cluster, Origin);
}

void PuzzlePiece::ConnectTweenMove(Vec2 targetPos, PuzzlePiece& target, PuzzlePieceEventOrigin eventOrigin) {
  Node& node = GetNode();
  CompleteTweens(node);
  SetTouchable(false);
  node.SetParent(puzzle->GetNode());
  node.SetLocalScale(1.0f);

  moveTween = TweenLocalMove(node, puzzle->GetNode().ToLocal(targetPos), SnapAlignmentDuration).SetEase(Ease::InQuad);
  moveTween.OnComplete(*this, [this, target = Handle(target), eventOrigin] {
    OnSnappedToPuzzleClusterAnimFinish.Emit(*this, eventOrigin);
    SetTouchable(true);
    // By now the target's cluster holds both sides, so this also gives touch back to the resting
    // pieces that ConnectTo() switched off.
    for (PuzzlePiece* member : target->GetClusterPieces()) member->SetTouchable(true);
  });
}

void PuzzlePiece::JoinCluster(PuzzlePieceCluster& newCluster, PuzzlePieceEventOrigin eventOrigin) {
  cluster = newCluster;
  newCluster.AddPuzzlePiece(*this);
  OnSnappedToPuzzleCluster.Emit(*this, eventOrigin);
}

void PuzzlePiece::Move(Vec2 offset) {
  if (cluster && !cluster->Wrapper()) return;
  // A piece that is caught while sliding back into bounds obeys the finger.
  if (!cluster && state != PuzzlePieceState::Board) moveTween.Kill();
  ItemNode().SetPosition(ItemNode().Position() + offset);
}

void PuzzlePiece::CheckAndMoveToBounds() {
  // Only this piece's centre is tested, and the whole group takes its shift to keep its shape.
  // Clamping leaves a centre inside the area unchanged, so the shift is then exactly zero.
  const Vec2 shift = puzzle->ShiftIntoPieceArea(GetNode().Position());
  if (shift == Vec2()) return;
  for (PuzzlePiece* member : GetClusterPieces()) {
    member->FinishMove();
    // In the parent's space, so that panning meanwhile does not leave it behind.
    Node& node = member->GetNode();
    member->moveTween = TweenLocalMove(node, node.Parent()->ToLocal(node.Position() + shift), SlideIntoBoundsDuration);
  }
}

void PuzzlePiece::RotateTo(PuzzlePieceDirection newDirection, bool forceRotation, PuzzlePieceEventOrigin eventOrigin) {
  if (!forceRotation && !puzzle->PiecesRotationEnabled()) return;
  SetDirection(newDirection);
  OnRotated.Emit(*this, eventOrigin);
  rotationParent->SetLocalRotation(DegreesPerDirection * static_cast<float>(direction));
}

void PuzzlePiece::DoScaleTween(Vec2 targetScale, Seconds duration, std::function<void()> callback) {
  // Read before the old tween is killed. With 0.1 s spent, a request for 0.25 s runs for 0.15 s;
  // with 0.2 s spent, the remaining 0.05 s is raised to 0.1 s.
  const Seconds spent = scaleTween.IsActive() ? scaleTween.Elapsed() : 0;
  KillScaleTween();
  scaleTween = TweenScale(ItemNode(), targetScale, std::max(duration - spent, ShortestScaleDuration));
  scaleTween.OnComplete(*this, [this, callback = std::move(callback)] {
    // Cleared before the callback, which may start another scale tween whose handle would
    // otherwise be wiped.
    scaleTween = {};
    if (callback) callback();
  });
}

void PuzzlePiece::ApplyTouchArea() {
  if (!touchArea) return;
  const bool isLoose = state == PuzzlePieceState::Overlay;
  // The padding is read back so that the other three sides keep theirs; a negative top reaches
  // outward.
  Insets reach = touchArea->RaycastPadding();
  reach.top = isLoose ? -TouchAreaTopExtension : 0;
  touchArea->SetRaycastPadding(reach);
  touchArea->GetNode().SetLocalScale(isLoose ? overlayTouchAreaScale : 1.0f);
}

// A placed piece never takes touches again.
void PuzzlePiece::SetTouchable(bool touchable) {
  if (touchArea) touchArea->SetRaycastTarget(touchable && state != PuzzlePieceState::Board);
}

// The scale tween may run on the cluster's proxy, which KillTweens() on the piece's own node does
// not cover.
void PuzzlePiece::StopTweens() {
  KillScaleTween();
  KillTweens(GetNode());
}

}  // namespace tesselko
