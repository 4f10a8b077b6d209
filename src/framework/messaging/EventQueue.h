#pragma once

#include "framework/messaging/EventQueueManager.h"

namespace tesselko {

// A second queue behind static functions. It shares nothing with EventQueueManager::Instence().
class EventQueue {
public:
  static void Enqueue(const Trackable& owner, std::function<void()> action) {
    Global<Queue>().EnqueueEvent(owner, std::move(action));
  }
  static void ProcessNext() { Global<Queue>().ProcessNextEvent(); }
  static void ProcessAll() { Global<Queue>().ProcessAllEvents(); }
  static void Clear() { Global<Queue>().ClearQueue(); }
  static int Count() { return Global<Queue>().GetQueueCount(); }

private:
  struct Queue : EventQueueManager {};
};

}  // namespace tesselko
