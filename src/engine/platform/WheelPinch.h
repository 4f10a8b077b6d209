#pragma once

#include "engine/platform/TouchQueue.h"

namespace engine {

// Plays the mouse wheel as two fingers that spread or close around the pointer.
class WheelPinch {
public:
  bool IsActive() const { return active; }
  void Turn(TouchQueue& touches, Vec2 pointer, float notches);
  // Once a frame. The fingers lift when the wheel has rested for a moment.
  void Update(TouchQueue& touches, Seconds elapsed);

private:
  bool active = false;
  Vec2 center;
  // Pixels from the centre to each finger.
  float spread = 0;
  float targetSpread = 0;
  Seconds rested = 0;
};

}  // namespace engine
