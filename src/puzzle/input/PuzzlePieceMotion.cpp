// How a held piece moves in a frame.

#include "engine/core/Screen.h"
#include "puzzle/board/PuzzlePiece.h"
#include "puzzle/input/NativeTouchRelay.h"
#include "puzzle/input/PuzzlePieceInteraction.h"

namespace tesselko {

// Centring and lift go first because DragTarget reads the offset and lift they set. In the other
// order the drag would be a frame behind them.
void PuzzlePieceInteraction::LateUpdate() {
  if (tracking.centering) StepCentering();
  if (tracking.rise) StepLift();
  if (IsDragging()) {
    StepDrag();
  } else if (tracking.trayFollow.targetY && piece->State() == PuzzlePieceState::Tray) {
    StepTrayFollow();
  }
}

// The relay's position is the newest there is, so the piece goes straight to it.
void PuzzlePieceInteraction::ApplyNativeTouchBeforeRender() {
  // The frame number limits this to one move a frame, however often it is called.
  if (!IsDragging() || !tracking.nativeTouchScreenOffset || tracking.nativeBeforeRenderFrame == Time::Frame()) return;
  const auto relayed = NativeTouchRelay::Instance().TryReadNativeTouch(/*readDown=*/false);
  // Without an answer the offset is dropped, and from the next LateUpdate on StepDrag moves the
  // piece again.
  if (!relayed) return StopNativeBeforeRender();

  tracking.nativeBeforeRenderFrame = Time::Frame();
  ApplyNativeTouchPosition(NativeTouchRelay::ToScreen(*relayed) + *tracking.nativeTouchScreenOffset);
}

void PuzzlePieceInteraction::ApplyNativeTouchPosition(Vec2 screenPosition) {
  const Vec2 pointer = Screen::ToWorld(screenPosition);
  tracking.upwardLead = UpwardLeadAt(pointer.y);
  // The change is only noted here. StepDrag emits the event in the next LateUpdate and clears the
  // flag.
  tracking.nativePositionChanged |= MovePieceTo(DragTarget(pointer));
}

void PuzzlePieceInteraction::StopNativeBeforeRender() {
  tracking.nativeTouchScreenOffset.reset();
  tracking.nativeBeforeRenderFrame = -1;
}

void PuzzlePieceInteraction::StepCentering() {
  // Unscaled time, so the piece also centres while game time stands still. An offset of 0.6 is
  // down to 0.3 halfway through.
  const float progress = tracking.centering->Advance(Time::UnscaledDelta());
  tracking.grabOffset.x = SmoothStep(tracking.centering->amount, 0, progress);
  if (progress >= 1) tracking.centering.reset();
}

// The piece is moved here as well as its target, or the follow would lag behind the lift.
void PuzzlePieceInteraction::StepLift() {
  const float progress = tracking.rise->Advance(Time::Delta());
  const float before = std::exchange(tracking.lift, tracking.rise->amount * progress);
  // Moves the piece by this frame's gain only: with an amount of 1, going from a quarter to half
  // of the time adds 0.25. When the ramp is dropped, `lift` keeps its full value, so DragTarget
  // still holds the piece up.
  piece->Move({0, tracking.lift - before});
  if (progress >= 1) tracking.rise.reset();
}

void PuzzlePieceInteraction::StepTrayFollow() {
  TrayFollow& follow = tracking.trayFollow;
  // How far the filtered and predicted height lies from the last sample. A last height of 5,
  // filtered to 4.8 with a prediction of 0.3, shifts the target by 0.1. For a resting finger the
  // shift fades and the piece settles on `targetY`.
  const float filterShift = (FilteredPointer() + GetPointerPrediction() - tracking.pointer.Last()).y;
  const Vec2 position = GetCurrentPieceWorldPosition();
  piece->MoveTo({position.x, SmoothDamp(position.y, *follow.targetY + filterShift, follow.velocity, FollowSmoothTime(),
                                        settings.dragMaxSpeed, Time::Delta())});
}

void PuzzlePieceInteraction::StepDrag() {
  // While the relay answers, the piece has been moved before rendering. Smoothing it here as well
  // would pull it back towards an older position.
  if (tracking.nativeTouchScreenOffset) {
    if (std::exchange(tracking.nativePositionChanged, false)) OnPiecePositionUpdated.Emit(*piece);
    return;
  }

  const float filteredY = FilteredPointer().y;
  const Seconds leadTime = IsQuickFollowActive() ? settings.quickUpwardLeadSmoothTime : settings.upwardLeadSmoothTime;
  // The lead follows the filtered height without the prediction, and its speed has no limit.
  tracking.upwardLead = SmoothDamp(tracking.upwardLead, UpwardLeadAt(filteredY), tracking.upwardLeadVelocity, leadTime,
                                   Infinity, Time::Delta());

  // Only the height is filtered: the lead would magnify its jitter.
  const Vec2 target = DragTarget({tracking.pointer.Last().x, filteredY + GetPointerPrediction().y});
  const Vec2 next = SmoothDamp(GetCurrentPieceWorldPosition(), target, tracking.dragVelocity, FollowSmoothTime(),
                               settings.dragMaxSpeed, Time::Delta());
  if (MovePieceTo(next)) OnPiecePositionUpdated.Emit(*piece);
}

Vec2 PuzzlePieceInteraction::FilteredPointer() const {
  return tracking.pointer.Filtered(Time::UnscaledNow(), settings);
}

Vec2 PuzzlePieceInteraction::GetPointerPrediction() const {
  return tracking.pointer.Prediction(Time::UnscaledNow(), settings);
}

bool PuzzlePieceInteraction::IsQuickFollowActive() const {
  return tracking.quickFollowStart && Time::UnscaledNow() - *tracking.quickFollowStart < settings.quickFollowDuration;
}

bool PuzzlePieceInteraction::BeginQuickFollow() {
  // The start stays set after the window has run out, so a second window needs a new touch.
  if (tracking.quickFollowStart) return false;
  tracking.quickFollowStart = Time::UnscaledNow();
  return true;
}

float PuzzlePieceInteraction::GetUpwardLeadFactor() const {
  return tracking.fromTray ? settings.trayUpwardLeadFactor : settings.freePieceUpwardLeadFactor;
}

Seconds PuzzlePieceInteraction::FollowSmoothTime() const {
  return IsQuickFollowActive() ? settings.quickDragSmoothTime : settings.dragSmoothTime;
}

float PuzzlePieceInteraction::UpwardLeadAt(float pointerWorldY) const {
  // With a factor of 0.5, a finger that has risen from 2 to 4 gives a lead of 1, if the maximum
  // allows it. Below the starting height the lead is 0, so it never pushes the piece down.
  return Clamp(GetUpwardLeadFactor() * (pointerWorldY - tracking.dragStartY), 0.0f, settings.maxUpwardLead);
}

Vec2 PuzzlePieceInteraction::DragTarget(Vec2 pointerWorld) const {
  // The reverse of SetPosOffest: with no lift or lead, and the finger where it was noted, this is
  // the piece's own position, or the reference height if one was given.
  return pointerWorld - tracking.grabOffset + Vec2{0, tracking.lift + tracking.upwardLead};
}

bool PuzzlePieceInteraction::MovePieceTo(Vec2 position) {
  // A piece that is already there is left alone, and the false result spares listeners an event.
  if (position == GetCurrentPieceWorldPosition()) return false;
  piece->MoveTo(position);
  return true;
}

}  // namespace tesselko
