#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  // Screen pixels from the bottom left.
  Vec2 position;
  Vec2 delta;
  TouchPhase phase = TouchPhase::Began;

  bool IsPressed() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

// The fingers on the screen in this frame. On a desktop the mouse is one of them.
namespace Input {

// In the order they came down. A finger is Began for one frame and Ended or Canceled for one later frame, however
// short the tap.
std::span<const Touch> Touches();
// Where the mouse is, while its middle button is held.
std::optional<Vec2> MiddleButtonPoint();

// For the host.
void SetMiddleButtonPoint(std::optional<Vec2> point);
void SetTouches(std::span<const Touch> touches);

}  // namespace Input
}  // namespace engine
