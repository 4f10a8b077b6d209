/*
 * Runs queued actions in the order they came, one per call or all in a row. Both ways take them
 * through Dequeue, which drops those whose owner has died, and share a flag that keeps a running
 * action from starting another.
 */
#include "framework/messaging/EventQueueManager.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"

namespace tesselko {

void EventQueueManager::EnqueueEvent(const Trackable& owner, std::function<void()> action) {
  if (!action) {
    Log::Warning("尝试添加空事件到队列中");
    return;
  }
  eventQueue.push_back({owner.GetLife(), std::move(action)});
  Log::Debug("事件已添加到队列，当前队列长度: {}", eventQueue.size());
}

void EventQueueManager::ProcessNextEvent() {
  if (isProcessing) return;
  const auto action = Dequeue();
  if (!action) return;
  // Guarded holds back an exception, which would otherwise leave this flag set and block all later
  // processing.
  isProcessing = true;
  Log::Debug("开始执行事件，剩余队列长度: {}", eventQueue.size());
  Guarded(action);
  isProcessing = false;
}

void EventQueueManager::ProcessAllEvents() {
  if (eventQueue.empty()) {
    Log::Debug("事件队列为空，没有事件可处理");
    return;
  }
  if (isProcessing) {
    Log::Warning("当前正在处理事件，请等待完成");
    return;
  }
  isProcessing = true;
  Log::Debug("开始批量执行事件，队列长度: {}", eventQueue.size());
  // The queue is read anew each round, so an event that a running action adds is run in this loop
  // too.
  while (const auto action = Dequeue()) {
    Guarded([&] {
      try {
        action();
      } catch (const std::exception& error) {
        Log::Error("执行事件时发生错误: {}", error.what());
        // Thrown on to Guarded, which wraps a single action, so the loop goes on with the next.
        throw;
      }
    });
  }
  Log::Debug("所有事件执行完成");
  isProcessing = false;
}

void EventQueueManager::ClearQueue() {
  Log::Debug("事件队列已清空，清除了 {} 个事件", eventQueue.size());
  eventQueue.clear();
}

std::function<void()> EventQueueManager::Dequeue() {
  // With three events queued and the first two owners dead, one call returns the third.
  while (!eventQueue.empty()) {
    Event event = std::move(eventQueue.front());
    eventQueue.pop_front();
    if (event.owner.IsAlive()) return std::move(event.action);
  }
  return {};
}

}  // namespace tesselko
