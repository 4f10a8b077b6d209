/*
 * Pool threads and the thread that waits draw indices from one atomic counter until it reaches the
 * count. The loop's state is shared, so a pool job that starts late still finds it and simply gets
 * no turn.
 */
#include "engine/core/ParallelFor.h"

#include <atomic>

#include "engine/core/ThreadPool.h"

namespace engine {

struct ParallelFor::Loop {
  Loop(int count, std::function<void(int)> body) : count(count), body(std::move(body)) {}

  void TakeTurns() {
    for (int index; (index = next++) < count;) {
      try {
        body(index);
      } catch (...) {
        // Stored before `finished` rises, so whoever sees the full count can read it without a
        // lock.
        if (!failed.test_and_set()) exception = std::current_exception();
      }
      if (++finished == count) finished.notify_all();
    }
  }

  void Finish() {
    TakeTurns();
    // Indices may have run out while other threads are still inside their last turns.
    for (int seen; (seen = finished) < count;) finished.wait(seen);
  }

  const int count;
  const std::function<void(int)> body;
  std::atomic<int> next = 0;
  std::atomic<int> finished = 0;
  std::atomic_flag failed;
  std::exception_ptr exception;
};

ParallelFor::ParallelFor(int count, std::function<void(int)> body)
    : loop(std::make_shared<Loop>(count, std::move(body))) {
  ThreadPool& pool = ThreadPool::Shared();
  for (int i = std::min(count, pool.ThreadCount()); i > 0; --i) {
    pool.Enqueue([loop = loop, ticket = Mailbox::Expect()] { loop->TakeTurns(); });
  }
}

ParallelFor& ParallelFor::operator=(ParallelFor other) noexcept {
  // The previous loop moves into `other`, whose destructor finishes it before the assignment is
  // over.
  loop.swap(other.loop);
  return *this;
}

ParallelFor::~ParallelFor() {
  if (loop) loop->Finish();
}

bool ParallelFor::IsCompleted() const {
  return !loop || loop->finished >= loop->count;
}

void ParallelFor::Complete() {
  if (!loop) return;
  loop->Finish();
  if (const auto exception = std::exchange(loop->exception, nullptr)) std::rethrow_exception(exception);
}

}  // namespace engine
