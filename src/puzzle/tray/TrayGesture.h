#pragma once

#include "Tesselko.h"
#include "engine/core/Math.h"

namespace tesselko {

enum class TrayGestureState { Pending = 0, HorizontalScroll = 1, PieceDrag = 2 };

// Tells whether a finger that came down on a tray piece means to scroll the tray or to pull the piece out.
class TrayGesture {
public:
  // Pixels of travel before anything is decided.
  static constexpr float GestureLockThreshold = 3;
  // A movement is sideways when it is this many times as wide as it is high.
  static constexpr float GestureDirectionRatio = 1.05f;

  // `travel` is in pixels from where the finger came down. A scroll still turns into a pull at the lift line.
  void Advance(Vec2 travel, bool pastLiftLine) {
    if (state == TrayGestureState::Pending) Decide(travel);
    if (state != TrayGestureState::HorizontalScroll) return;
    verticalFollowStarted |= travel.y > GestureLockThreshold;
    if (pastLiftLine) state = TrayGestureState::PieceDrag;
  }

  TrayGestureState State() const { return state; }
  bool PieceFollowsFinger() const { return verticalFollowStarted || state == TrayGestureState::PieceDrag; }
  // It was a pull from the start, so any scrolling that came with it was not meant.
  bool BeganAsPull() const { return beganAsPull; }

private:
  void Decide(Vec2 travel) {
    if (SqrLength(travel) < GestureLockThreshold * GestureLockThreshold) return;
    if (std::abs(travel.x) >= std::abs(travel.y) * GestureDirectionRatio) {
      state = TrayGestureState::HorizontalScroll;
    } else if (travel.y > 0) {
      state = TrayGestureState::PieceDrag;
      beganAsPull = true;
    }
  }

  TrayGestureState state = TrayGestureState::Pending;
  bool verticalFollowStarted = false;
  bool beganAsPull = false;
};

}  // namespace tesselko
