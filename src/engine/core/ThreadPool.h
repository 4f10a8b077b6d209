#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/core/Future.h"
#include "engine/core/Global.h"
#include "engine/core/Mailbox.h"

namespace engine {

// Worker threads. Work that was queued always runs, also when the application quits first.
class ThreadPool {
public:
  ThreadPool();
  ~ThreadPool();

  static ThreadPool& Shared() { return Global<ThreadPool>(); }

  int ThreadCount() const { return static_cast<int>(threads.size()); }
  // `work` must not throw.
  void Enqueue(std::function<void()> work);
  // Blocks until the queue is empty and every thread is idle.
  void Drain();

private:
  void Work();

  std::mutex mutex;
  std::condition_variable workQueued;
  std::condition_variable workDone;
  std::deque<std::function<void()>> queue;
  int unfinished = 0;
  bool stopping = false;
  std::vector<std::thread> threads;
};

// Runs `work` on a worker; its result, or its exception, arrives at the start of a later frame.
//
//   const auto bitmap = co_await RunOnWorker([bytes] { return Decode(*bytes); });
//
// The work goes on when its waiter is stopped, so it owns what it uses and touches no node, component or Global.
template <class Work, class Result = std::invoke_result_t<Work&>>
Future<Result> RunOnWorker(Work work) {
  const Future<Result> future;
  ThreadPool::Shared().Enqueue([work = std::move(work), future, ticket = Mailbox::Expect()]() mutable {
    try {
      if constexpr (std::is_void_v<Result>) {
        work();
        ticket->Post([future] { future.Complete(); });
      } else {
        ticket->Post([future, result = std::make_shared<Result>(work())] { future.Complete(std::move(*result)); });
      }
    } catch (...) {
      ticket->Post([future, exception = std::current_exception()] { future.Fail(exception); });
    }
  });
  return future;
}

}  // namespace engine
