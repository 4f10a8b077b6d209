// Capturing a finger, and the tray's calls. The movement itself is in PuzzlePieceMotion.cpp.

#include "puzzle/input/PuzzlePieceInteraction.h"

#include "ads/AdMediationWrapper.h"
#include "engine/core/Screen.h"
#include "puzzle/board/PuzzlePiece.h"
#include "puzzle/input/InputGestureService.h"
#include "puzzle/input/NativeTouchRelay.h"

namespace tesselko {
namespace {

constexpr Seconds ShortestLiftTime = 0.01f;

}  // namespace

void PuzzlePieceInteraction::Awake() {
  piece = GetNode().Get<PuzzlePiece>();
  // A snapped piece lets touches through until a reset turns its touch area on again.
  piece->OnSnappedToPuzzleBoard.Connect(*this,
                                        [this](PuzzlePiece&, PuzzlePieceEventOrigin) { SetTouchEnabled(false); });
  piece->OnPuzzlePieceReset.Connect(*this, [this](PuzzlePiece&) {
    // A finger that still holds it must not carry it into the next puzzle.
    CompleteDragAfterLiveSnap();
    SetTouchEnabled(true);
  });
}

void PuzzlePieceInteraction::Start() {
  InputGestureService* input = InputGestureService::Instance();
  if (!input) return;
  input->OnPointerDown.Connect(*this, &PuzzlePieceInteraction::UnifiedPointerDown);
  input->OnPointerMove.Connect(*this, &PuzzlePieceInteraction::UnifiedPointerMove);
  input->OnPointerUp.Connect(*this, &PuzzlePieceInteraction::UnifiedPointerUp);
}

void PuzzlePieceInteraction::OnDestroy() {
  // A piece destroyed while held gets no pointer up, so the banner has to be released here.
  if (phase != Phase::Idle) SetBannerDragActive(false);
}

void PuzzlePieceInteraction::UnifiedPointerDown(const PointerFrame& frame) {
  if (frame.BeganOn(GetNode()) && piece->touchArea && piece->touchArea->RaycastTarget()) ForcePointerDown(frame);
}

void PuzzlePieceInteraction::ForcePointerDown(const PointerFrame& frame) {
  if (piece->State() == PuzzlePieceState::Board) return;

  phase = Phase::Touching;
  activePointerId = frame.id;
  // A fresh Tracking drops the lift, ramps and quick follow of the last touch. It must come before
  // SetPosOffest, which writes into it.
  tracking = {.pointer = {Screen::ToWorld(frame.pos), Time::UnscaledNow()}};
  if (const auto relayed = NativeTouchRelay::Instance().TryReadNativeTouch(/*readDown=*/true)) {
    // Added to later relay readings, this makes them agree with our own. A finger at (500, 300)
    // that the relay puts at (498, 310) gives (2, -10).
    tracking.nativeTouchScreenOffset = frame.pos - NativeTouchRelay::ToScreen(*relayed);
  }

  SetPosOffest(frame.pos);
  // A loose piece is dragged at once. One in the tray stays in Touching until SetToOverlayState is
  // called.
  if (piece->State() == PuzzlePieceState::Overlay) SetToOverlayState(frame, /*fromTray=*/false);
  SetBannerDragActive(true);
  OnPiecePointerDown.Emit(frame, *piece);
}

void PuzzlePieceInteraction::UnifiedPointerMove(const PointerFrame& frame) {
  if (!HoldsPiece() || frame.id != activePointerId) return;
  // Opened before the sample is added, so that the first movement of a drag already counts as
  // quick follow.
  if (IsDragging()) BeginQuickFollow();
  tracking.pointer.AddSample(Screen::ToWorld(frame.pos), Time::UnscaledNow(), IsQuickFollowActive(), settings);
  OnPieceDrag.Emit(frame, *piece);
}

void PuzzlePieceInteraction::UnifiedPointerUp(const PointerFrame& frame) {
  if (frame.id != activePointerId) return;
  // Read before the phase is cleared. After CompleteDragAfterLiveSnap it is false, so the lift
  // frees the banner but emits no event. Listeners otherwise find the piece already idle.
  const bool releasesPiece = HoldsPiece();
  phase = Phase::Idle;
  activePointerId.reset();
  tracking = {};

  SetBannerDragActive(false);
  if (releasesPiece) OnPiecePointerUp.Emit(frame, *piece);
}

void PuzzlePieceInteraction::CompleteDragAfterLiveSnap() {
  // The pointer id is kept, so that the finger's lift is still recognised and releases the banner.
  if (HoldsPiece()) phase = Phase::AwaitingPointerUp;
  tracking = {};
}

void PuzzlePieceInteraction::SetTouchEnabled(bool value) {
  // It may be called before this has woken.
  if (Image* area = GetNode().Get<PuzzlePiece>()->touchArea) area->SetRaycastTarget(value);
}

void PuzzlePieceInteraction::SetPosOffest(Vec2 pointerScreenPos, std::optional<float> referencePieceWorldY) {
  const Vec2 pointer = Screen::ToWorld(pointerScreenPos);
  const Vec2 position = GetCurrentPieceWorldPosition();
  // With the finger at height 5, the piece at 3 and a reference of 4, the offset is 1, and a drag
  // then heads for 4. The tray follow below keeps the real height of 3.
  tracking.grabOffset = pointer - Vec2{position.x, referencePieceWorldY.value_or(position.y)};
  tracking.trayFollow = {.startPointerY = pointer.y, .startPieceY = position.y};
}

void PuzzlePieceInteraction::MoveInPieceList(float pointerWorldY) {
  // Only the first call of a touch drops the filter's lag, so the piece answers at once and later
  // movement stays smooth.
  if (BeginQuickFollow()) tracking.pointer.CatchUp();
  tracking.trayFollow.targetY = GetTrayTargetWorldY(pointerWorldY);
}

float PuzzlePieceInteraction::GetTrayTargetWorldY(float pointerWorldY) const {
  const TrayFollow& follow = tracking.trayFollow;
  // A piece at 2 whose finger goes from 1 to 3 heads for 5 when the multiplier is 1.5.
  return follow.startPieceY + (pointerWorldY - follow.startPointerY) * settings.trayVerticalDragMultiplier;
}

void PuzzlePieceInteraction::SetToOverlayState(const PointerFrame& frame, bool fromTray) {
  phase = Phase::Dragging;
  tracking.fromTray = fromTray;
  // The upward lead is measured from this height, so it starts at zero and the piece does not
  // jump.
  tracking.dragStartY = Screen::ToWorld(frame.pos).y;
  tracking.upwardLead = tracking.upwardLeadVelocity = 0;
  tracking.trayFollow.targetY.reset();
  // Only the sideways offset runs down to zero, which slides a piece from the tray to the finger's
  // x. The height at which it is held stays.
  if (fromTray) tracking.centering = Ramp{tracking.grabOffset.x, settings.horizontalCenterDuration};
}

void PuzzlePieceInteraction::SetPosOffsetEnable(bool enable, Seconds duration) {
  tracking.lift = 0;
  tracking.rise.reset();
  // The least duration keeps Ramp::Advance from dividing by zero.
  if (enable) tracking.rise = Ramp{settings.dragLiftOffset, std::max(duration, ShortestLiftTime)};
}

Vec2 PuzzlePieceInteraction::GetCurrentPieceWorldPosition() const {
  return piece->ItemNode().Position();
}

void PuzzlePieceInteraction::SetBannerDragActive(bool active) {
  if (AdMediationWrapper* ads = AdMediationWrapper::Instance()) ads->SetPuzzleDragActive(active);
}

}  // namespace tesselko
