#pragma once

#include <optional>

#include "puzzle/input/PointerFrame.h"

namespace tesselko {

// Pans the board view with one finger on empty board and zooms it with two. Gestures set a target that the view
// follows late in the frame, and the view always covers the rectangle it had at ResetPuzzleSize.
class PuzzlePanelInteraction : public Component {
public:
  Seconds gestureFollowSmoothTime = 0.012f;

  // Whether gestures are accepted. It cannot be changed while the component is disabled.
  bool State() const { return state; }
  void SetState(bool value);

  // Takes the view as it is now for the one that is zoomed out fully.
  void ResetPuzzleSize();
  // For whoever else moves the view: brings it within bounds, and stops following unless a gesture is under way.
  void ClampCurrentTransform();

protected:
  void Start() override;
  void LateUpdate() override;

private:
  struct Pose {
    Vec2 position;
    float zoom = 1;
  };
  struct Pan {
    int pointerId = 0;
    // From the finger to the view.
    Vec2 offset;
  };
  struct Pinch {
    Vec2 center;
    float distancePixels = 0;
  };

  void HandlePointerDownUnified(const PointerFrame& frame);
  void HandlePointerMoveUnified(const PointerFrame& frame);
  void HandlePointerUpUnified(const PointerFrame& frame);
  void HandlePinchStart(const PinchData& data);
  void HandlePinch(const PinchData& data);
  void HandlePinchEnd() { pinch.reset(); }

  Pose CurrentPose() const;
  Pose Clamped(Pose pose) const;
  void Apply(Pose pose);
  void StopFollowing();
  Vec2 ToAnchoredSpace(Vec2 screenPoint) const;

  bool state = false;
  std::optional<Pan> pan;
  std::optional<Pinch> pinch;
  Pose target;
  bool followGestureTarget = false;
  Pose original;
  Vec2 originalSize;
};

}  // namespace tesselko
