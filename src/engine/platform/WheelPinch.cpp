#include "engine/platform/WheelPinch.h"

namespace engine {
namespace {

// Apart from the ids of the mouse and of real fingers.
constexpr int LeftFinger = 1000;
constexpr int RightFinger = 1001;

// Close together, so that both land on whatever the pointer is over.
constexpr float StartSpreadPixels = 8.0f;
constexpr float ZoomPerNotch = 1.15f;
constexpr Seconds FollowTime{0.05f};
constexpr Seconds RestBeforeLifting{0.2f};

}  // namespace

void WheelPinch::Turn(TouchQueue& touches, Vec2 pointer, float notches) {
  if (!std::exchange(active, true)) {
    center = pointer;
    spread = targetSpread = StartSpreadPixels;
    touches.Down(LeftFinger, center - Vec2{spread, 0});
    touches.Down(RightFinger, center + Vec2{spread, 0});
  }
  targetSpread *= std::pow(ZoomPerNotch, notches);
  rested = 0;
}

void WheelPinch::Update(TouchQueue& touches, Seconds elapsed) {
  if (!active) return;

  spread = Lerp(targetSpread, spread, std::exp(-elapsed / FollowTime));
  touches.Move(LeftFinger, center - Vec2{spread, 0});
  touches.Move(RightFinger, center + Vec2{spread, 0});

  rested += elapsed;
  if (rested < RestBeforeLifting) return;
  // Cancelled, not lifted: a button under the pointer must not be clicked.
  touches.Cancel(LeftFinger);
  touches.Cancel(RightFinger);
  active = false;
}

}  // namespace engine
