#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "puzzle/input/PointerFilter.h"
#include "puzzle/input/PointerFrame.h"

namespace tesselko {

class PuzzlePiece;

// Captures a finger for the PuzzlePiece on the same node and moves the piece, or its cluster's proxy, after it.
// Pointer events only note samples; the piece moves in LateUpdate, or in PreRender while the touch relay answers.
//
// It knows nothing of lifting, dropping or snapping: the tray decides those from the events below.
class PuzzlePieceInteraction : public Component {
public:
  static constexpr Seconds DefaultLiftTime = 0.25f;

  Signal<const PointerFrame&, PuzzlePiece&> OnPiecePointerDown;
  Signal<const PointerFrame&, PuzzlePiece&> OnPieceDrag;
  Signal<const PointerFrame&, PuzzlePiece&> OnPiecePointerUp;
  // Late in the frame, after a drag has moved the piece.
  Signal<PuzzlePiece&> OnPiecePositionUpdated;

  DragSettings settings;

  // Takes the finger whatever it came down on. A placed piece never takes one.
  void ForcePointerDown(const PointerFrame& frame);
  // These two ignore every finger but the captured one.
  void ForcePointerMove(const PointerFrame& frame) { UnifiedPointerMove(frame); }
  void ForcePointerUp(const PointerFrame& frame) { UnifiedPointerUp(frame); }

  void SetTouchEnabled(bool value);

  // Notes where the finger at this screen point holds the piece. With a reference, the piece counts as being at that
  // height already.
  void SetPosOffest(Vec2 pointerScreenPos, std::optional<float> referencePieceWorldY = std::nullopt);
  // Makes a piece in the tray follow the finger up and down.
  void MoveInPieceList(float pointerWorldY);
  // The height it heads for then.
  float GetTrayTargetWorldY(float pointerWorldY) const;

  // Starts the drag over the board, from where the finger is now.
  void SetToOverlayState(const PointerFrame& frame, bool fromTray);
  // On, raises the piece above the finger. Off only stops the rise: the piece does not come back down.
  void SetPosOffsetEnable(bool enable, Seconds duration = DefaultLiftTime);
  // Ends the drag without OnPiecePointerUp. The finger stays captured, and does nothing, until it lifts.
  void CompleteDragAfterLiveSnap();

  bool IsDragging() const { return phase == Phase::Dragging; }
  Vec2 GetCurrentPieceWorldPosition() const;
  Vec2 GetPointerPrediction() const;
  bool IsQuickFollowActive() const;
  // True when the window opened with this call; it opens once for each touch.
  bool BeginQuickFollow();
  float GetUpwardLeadFactor() const;

  // Holds back the banner's refresh, which would cost a frame, while a piece is held.
  static void SetBannerDragActive(bool active);

protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void PreRender() override { ApplyNativeTouchBeforeRender(); }
  void OnDestroy() override;

private:
  enum class Phase { Idle, Touching, Dragging, AwaitingPointerUp };

  // A value that goes to its end in a fixed time.
  struct Ramp {
    float amount = 0;
    Seconds duration = 0;
    Seconds elapsed = 0;

    float Advance(Seconds step) { return Clamp01((elapsed += step) / duration); }
  };

  struct TrayFollow {
    float startPointerY = 0;
    float startPieceY = 0;
    std::optional<float> targetY;
    float velocity = 0;
  };

  // All that one touch builds up, in world units.
  struct Tracking {
    PointerFilter pointer;
    // From the piece to the finger.
    Vec2 grabOffset;
    std::optional<Ramp> centering;
    std::optional<Ramp> rise;
    float lift = 0;
    TrayFollow trayFollow;

    bool fromTray = false;
    float dragStartY = 0;
    Vec2 dragVelocity;
    float upwardLead = 0;
    float upwardLeadVelocity = 0;
    std::optional<double> quickFollowStart;

    // From the relay's touch to ours, in pixels. None when the relay does not answer.
    std::optional<Vec2> nativeTouchScreenOffset;
    std::int64_t nativeBeforeRenderFrame = -1;
    bool nativePositionChanged = false;
  };

  void UnifiedPointerDown(const PointerFrame& frame);
  void UnifiedPointerMove(const PointerFrame& frame);
  void UnifiedPointerUp(const PointerFrame& frame);
  bool HoldsPiece() const { return phase == Phase::Touching || phase == Phase::Dragging; }

  void StepCentering();
  void StepLift();
  void StepTrayFollow();
  void StepDrag();
  Vec2 FilteredPointer() const;
  Seconds FollowSmoothTime() const;
  float UpwardLeadAt(float pointerWorldY) const;
  Vec2 DragTarget(Vec2 pointerWorld) const;
  bool MovePieceTo(Vec2 position);

  void ApplyNativeTouchBeforeRender();
  void ApplyNativeTouchPosition(Vec2 screenPosition);
  // Leaves the rest of this drag to LateUpdate.
  void StopNativeBeforeRender();

  Handle<PuzzlePiece> piece;
  Phase phase = Phase::Idle;
  std::optional<int> activePointerId;
  Tracking tracking;
};

}  // namespace tesselko
