/*
 * A fixed set of threads takes work from one queue, first in, first out, under a single mutex.
 */
#include "engine/core/ThreadPool.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int FewestThreads = 2;
constexpr int MostThreads = 8;

}  // namespace

ThreadPool::ThreadPool() {
  // The core count may be reported as 0; the clamp then turns -1 into 2 threads.
  const int spareCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;
  for (int i = std::clamp(spareCores, FewestThreads, MostThreads); i > 0; --i) threads.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() {
  {
    const std::scoped_lock lock{mutex};
    stopping = true;
  }
  workQueued.notify_all();
  for (std::thread& thread : threads) thread.join();
}

void ThreadPool::Enqueue(std::function<void()> work) {
  {
    const std::scoped_lock lock{mutex};
    queue.push_back(std::move(work));
    ++unfinished;
  }
  workQueued.notify_one();
}

void ThreadPool::Drain() {
  std::unique_lock lock{mutex};
  workDone.wait(lock, [this] { return unfinished == 0; });
}

void ThreadPool::Work() {
  std::unique_lock lock{mutex};
  while (true) {
    workQueued.wait(lock, [this] { return stopping || !queue.empty(); });
    // Reached with an empty queue only when stopping, so queued work is finished before the thread
    // ends.
    if (queue.empty()) return;

    std::function<void()> work = std::move(queue.front());
    queue.pop_front();
    lock.unlock();
    work();
    // Destroys the captures while unlocked, as their destructors may take locks, and before Drain
    // can see the work as done.
    work = nullptr;
    lock.lock();
    if (--unfinished == 0) workDone.notify_all();
  }
}

}  // namespace engine
