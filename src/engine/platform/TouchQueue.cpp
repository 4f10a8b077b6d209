/*
 * Applies queued events in order to the list of fingers that are down, stopping at the first that
 * TryApply turns away. Stopping there keeps the order among fingers too: later events wait even if
 * their own finger could take them.
 */
#include "engine/platform/TouchQueue.h"

#include <algorithm>

namespace engine {

void TouchQueue::CancelAll() {
  events.clear();
  for (const Touch& touch : touches) Cancel(touch.fingerId);
}

std::span<const Touch> TouchQueue::NextFrame() {
  std::erase_if(touches, [](const Touch& touch) { return !touch.IsPressed(); });
  for (Touch& touch : touches) touch = {touch.fingerId, touch.position, {}, TouchPhase::Stationary};

  auto waiting = events.begin();
  while (waiting != events.end() && TryApply(*waiting)) ++waiting;
  events.erase(events.begin(), waiting);
  return touches;
}

bool TouchQueue::TryApply(const Touch& event) {
  const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
  if (touch == touches.end()) {
    if (event.phase == TouchPhase::Began) touches.push_back(event);
    return true;
  }
  // A finger shows its Began or its end for one whole frame. Down and Up queued together give
  // Began now and Ended in the next frame, and the frame after that drops the finger.
  if (touch->phase == TouchPhase::Began || !touch->IsPressed()) return false;

  if (event.phase == TouchPhase::Moved) {
    touch->delta += event.position - std::exchange(touch->position, event.position);
    if (touch->delta != Vec2{}) touch->phase = TouchPhase::Moved;
  } else if (!event.IsPressed()) {
    // The last move gets a frame of its own, so that what is being dragged is dropped where the finger lifted.
    if (touch->phase == TouchPhase::Moved) return false;
    touch->phase = event.phase;
  }
  return true;
}

}  // namespace engine
