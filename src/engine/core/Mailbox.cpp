/*
 * Work on other threads hands closures to the main thread through one list under a mutex, which
 * Deliver empties. A ticket records its start time when made and removes it on its first Post, so
 * the map of start times is the list of work still under way, and AwaitWork sleeps on it.
 */
#include "engine/core/Mailbox.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Guarded.h"

namespace engine {

using Clock = std::chrono::steady_clock;

// Tickets share it, so one that outlives the application still has somewhere to post.
struct Mailbox::Shared {
  std::mutex mutex;
  std::condition_variable workFinished;
  std::unordered_map<const Ticket*, Clock::time_point> startTimes;
  std::vector<std::function<void()>> posted;
};

const std::shared_ptr<Mailbox::Shared>& Mailbox::GetShared() {
  struct Owner {
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
  };
  return Global<Owner>().shared;
}

std::shared_ptr<Mailbox::Ticket> Mailbox::Expect() {
  return std::make_shared<Ticket>(GetShared());
}

void Mailbox::Deliver() {
  std::vector<std::function<void()>> posted;
  {
    const std::scoped_lock lock{GetShared()->mutex};
    // Swapping the list out lets the steps run unlocked, so a step may post or expect more work;
    // what it adds waits for the next call.
    posted.swap(GetShared()->posted);
  }
  for (const auto& step : posted) Guarded(step);
}

void Mailbox::AwaitWork(std::chrono::milliseconds patience) {
  Shared& shared = *GetShared();
  std::unique_lock lock{shared.mutex};
  while (!shared.startTimes.empty()) {
    Clock::time_point youngest;
    // Work started during the wait extends it: with starts at 0 s and 4 s and a patience of 5 s,
    // the deadline is 9 s.
    for (const auto& [ticket, start] : shared.startTimes) youngest = std::max(youngest, start);
    if (Clock::now() >= youngest + patience) return;
    shared.workFinished.wait_until(lock, youngest + patience);
  }
}

Mailbox::Ticket::Ticket(std::shared_ptr<Shared> sharedState) : shared(std::move(sharedState)) {
  const std::scoped_lock lock{shared->mutex};
  shared->startTimes.emplace(this, Clock::now());
}

void Mailbox::Ticket::Post(std::function<void()> onMainThread) {
  const std::scoped_lock lock{shared->mutex};
  // The destructor posts too, and finds nothing to erase if a result was already posted.
  if (shared->startTimes.erase(this) == 0) return;
  if (onMainThread) shared->posted.push_back(std::move(onMainThread));
  shared->workFinished.notify_all();
}

}  // namespace engine
