#pragma once

#include <span>
#include <vector>

#include "engine/core/Input.h"

namespace engine {

// Turns touch events, which come at any time, into one state for each finger and frame. What does not fit into a
// frame, such as the end of a tap that also began in it, waits for the next.
class TouchQueue {
public:
  // Events of a finger that is not down, and a second Down of one that is, are ignored.
  void Down(int fingerId, Vec2 position) { events.push_back({fingerId, position, {}, TouchPhase::Began}); }
  void Move(int fingerId, Vec2 position) { events.push_back({fingerId, position, {}, TouchPhase::Moved}); }
  void Up(int fingerId) { events.push_back({fingerId, {}, {}, TouchPhase::Ended}); }
  void Cancel(int fingerId) { events.push_back({fingerId, {}, {}, TouchPhase::Canceled}); }
  // Also drops the events that are waiting.
  void CancelAll();

  // Valid until the next call.
  std::span<const Touch> NextFrame();

private:
  bool TryApply(const Touch& event);

  std::vector<Touch> events;
  std::vector<Touch> touches;
};

}  // namespace engine
