/*
 * Turns finger events into a target pose, an anchored position with a zoom, and moves the view
 * towards it in LateUpdate. A pan and a pinch exclude each other: a pinch drops the pan as it
 * starts, and no pan begins while it lasts. ResetPuzzleSize records the pose and size that bound
 * both, so it must run once the view has been fitted. Whatever else moves the view has to call
 * ClampCurrentTransform, or a target left over from a gesture would draw it back.
 */
#include "puzzle/input/PuzzlePanelInteraction.h"

#include "engine/core/Screen.h"
#include "puzzle/board/ClusterWrapperArea.h"
#include "puzzle/board/PuzzlePiece.h"
#include "puzzle/input/InputGestureService.h"
#include "puzzle/input/PointerFilter.h"

namespace tesselko {
namespace {

// Times the zoom that shows the whole board.
constexpr float GreatestZoom = 3;
constexpr float ShortestPinchPixels = 0.0001f;
constexpr float SettledWithinUnits = 0.01f;
constexpr float SettledWithinZoom = 0.001f;

}  // namespace

void PuzzlePanelInteraction::SetState(bool value) {
  if (IsEnabled()) state = value;
}

void PuzzlePanelInteraction::ResetPuzzleSize() {
  original = CurrentPose();
  originalSize = GetNode().Size() * original.zoom;
  StopFollowing();
}

void PuzzlePanelInteraction::ClampCurrentTransform() {
  Apply(Clamped(CurrentPose()));
  // The target becomes the pose just applied. During a gesture it stays, as the fingers still
  // steer it.
  if (!pan && !pinch) StopFollowing();
}

void PuzzlePanelInteraction::Start() {
  InputGestureService* input = InputGestureService::Instance();
  if (!input) return;
  input->OnPointerDown.Connect(*this, &PuzzlePanelInteraction::HandlePointerDownUnified);
  input->OnPointerMove.Connect(*this, &PuzzlePanelInteraction::HandlePointerMoveUnified);
  input->OnPointerUp.Connect(*this, &PuzzlePanelInteraction::HandlePointerUpUnified);
  input->OnPinchStart.Connect(*this, &PuzzlePanelInteraction::HandlePinchStart);
  input->OnPinch.Connect(*this, &PuzzlePanelInteraction::HandlePinch);
  input->OnPinchEnd.Connect(*this, &PuzzlePanelInteraction::HandlePinchEnd);
}

void PuzzlePanelInteraction::LateUpdate() {
  if (!followGestureTarget) return;

  // The share depends on the time elapsed, so the follow feels alike at any frame rate. With 0.012
  // s, a frame of 1/60 s covers about three quarters of the way.
  const float share = ApproachShare(Time::UnscaledDelta(), gestureFollowSmoothTime);
  const Pose from = CurrentPose();
  const Pose next = Clamped({Lerp(from.position, target.position, share), Lerp(from.zoom, target.zoom, share)});
  const bool settled = !pan && !pinch && glm::distance(next.position, target.position) <= SettledWithinUnits &&
                       std::abs(next.zoom - target.zoom) <= SettledWithinZoom;
  // The approach by shares never quite arrives, so the last step lands on the target itself. While
  // a finger is down the follow stays on.
  Apply(settled ? Clamped(target) : next);
  followGestureTarget = !settled;
}

void PuzzlePanelInteraction::HandlePointerDownUnified(const PointerFrame& frame) {
  if (!state || pinch || !frame.BeganOn(GetNode())) return;
  if (frame.topUI->GetInParents<PuzzlePiece>() || frame.topUI->GetInParents<ClusterWrapperArea>()) return;
  StopFollowing();
  // StopFollowing has just made the target the visible pose, so the view does not jump. A finger
  // at 100 with the view at 30 gives an offset of -70, and moving the finger to 120 asks for 50.
  pan = Pan{frame.id, target.position - ToAnchoredSpace(frame.pos)};
}

void PuzzlePanelInteraction::HandlePointerMoveUnified(const PointerFrame& frame) {
  if (!state || !pan || pan->pointerId != frame.id) return;
  target = Clamped({ToAnchoredSpace(frame.pos) + pan->offset, target.zoom});
  followGestureTarget = true;
}

void PuzzlePanelInteraction::HandlePointerUpUnified(const PointerFrame& frame) {
  // This does not look at `state`, so a finger that lifts while gestures are refused still ends
  // its pan.
  if (pan && pan->pointerId == frame.id) pan.reset();
}

void PuzzlePanelInteraction::HandlePinchStart(const PinchData& data) {
  const auto isOnView = [this](const Node* node) { return node && node->IsWithin(GetNode()); };
  if (!state || !isOnView(data.topUI_1) || !isOnView(data.topUI_2)) return;
  pan.reset();
  StopFollowing();
  pinch = Pinch{ToAnchoredSpace(data.center), data.distance};
}

// The point of the board that was between the fingers stays between them.
void PuzzlePanelInteraction::HandlePinch(const PinchData& data) {
  if (!state || !pinch) return;
  // The new sample is stored before the length check, so a frame that is skipped still serves as
  // the base for the next. The check keeps the division below away from zero.
  const Pinch before = std::exchange(*pinch, {ToAnchoredSpace(data.center), data.distance});
  if (std::min(before.distancePixels, data.distance) <= ShortestPinchPixels) return;

  const float zoom =
      Clamp(target.zoom * data.distance / before.distancePixels, original.zoom, original.zoom * GreatestZoom);
  // Scales the view's distance from the fingers by the zoom really gained. With the centre resting
  // at 100, a position of 40 and the zoom going from 1 to 2, the new position is 100 - 60 * 2 =
  // -20. At a zoom limit the ratio is 1 and the view only moves along with the fingers.
  target = Clamped({pinch->center + (target.position - before.center) * (zoom / target.zoom), zoom});
  followGestureTarget = true;
}

PuzzlePanelInteraction::Pose PuzzlePanelInteraction::CurrentPose() const {
  return {GetNode().AnchoredPosition(), GetNode().LocalScale().x};
}

PuzzlePanelInteraction::Pose PuzzlePanelInteraction::Clamped(Pose pose) const {
  // Half of what the view has gained in size: grown from 1000 to 1500 it may move 250 either way.
  // The zero keeps the clamp's range from turning inside out when the view is smaller than it was.
  const Vec2 reach = glm::max((GetNode().Size() * pose.zoom - originalSize) * 0.5f, 0.0f);
  return {glm::clamp(pose.position, original.position - reach, original.position + reach), pose.zoom};
}

void PuzzlePanelInteraction::Apply(Pose pose) {
  GetNode().SetAnchoredPosition(pose.position).SetLocalScale(pose.zoom);
}

void PuzzlePanelInteraction::StopFollowing() {
  target = CurrentPose();
  followGestureTarget = false;
}

Vec2 PuzzlePanelInteraction::ToAnchoredSpace(Vec2 screenPoint) const {
  const Node& view = GetNode();
  const Vec2 anchor = view.LocalPosition() - view.AnchoredPosition();
  // Going through the parent keeps the result free of the view's own pan and zoom. Taking off the
  // anchor puts it in the same space as Pose::position.
  return view.Parent()->ToLocal(Screen::ToWorld(screenPoint)) - anchor;
}

}  // namespace tesselko
