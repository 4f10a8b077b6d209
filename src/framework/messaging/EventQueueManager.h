#pragma once

#include <deque>
#include <functional>

#include "Tesselko.h"
#include "engine/core/Global.h"
#include "engine/core/Handle.h"

namespace tesselko {

// Shows popups one after another. A producer queues one action for each popup and calls ProcessNextEvent once; each
// popup calls it again as it closes. The queue does not know what is on screen: any call opens the next popup.
class EventQueueManager {
public:
  static EventQueueManager& Instence() { return Global<EventQueueManager>(); }

  // The action is passed over if `owner` has died by its turn.
  void EnqueueEvent(const Trackable& owner, std::function<void()> action);
  // Neither does anything when called from a running action. An exception that leaves an action is logged.
  void ProcessNextEvent();
  void ProcessAllEvents();
  void ClearQueue();

  int GetQueueCount() const { return static_cast<int>(eventQueue.size()); }
  bool IsQueueEmpty() const { return eventQueue.empty(); }
  // Only while an action runs, not while its popup is open.
  bool IsProcessing() const { return isProcessing; }

private:
  struct Event {
    Life owner;
    std::function<void()> action;
  };

  // Empty when no action with a living owner is left.
  std::function<void()> Dequeue();

  std::deque<Event> eventQueue;
  bool isProcessing = false;
};

}  // namespace tesselko
