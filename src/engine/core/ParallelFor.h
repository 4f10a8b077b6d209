#pragma once

#include <functional>
#include <memory>

namespace engine {

// A loop whose turns run on the thread pool, in any order. It finishes before it is destroyed or replaced, so the
// body may use whatever outlives this object.
class ParallelFor {
public:
  // A loop with nothing left to do.
  ParallelFor() = default;
  // Starts calling `body` for 0 .. count - 1.
  ParallelFor(int count, std::function<void(int)> body);
  ParallelFor(ParallelFor&&) noexcept = default;
  ParallelFor& operator=(ParallelFor other) noexcept;
  ~ParallelFor();

  bool IsCompleted() const;
  // Lends this thread to the loop until it is done, then rethrows the first exception of a turn.
  void Complete();

private:
  struct Loop;
  std::shared_ptr<Loop> loop;
};

}  // namespace engine
