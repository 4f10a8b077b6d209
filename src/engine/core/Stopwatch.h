#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// Measures how long work really takes, for the log. Nothing the game does may depend on it: see Time.h.
class Stopwatch {
public:
  std::int64_t ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  }

private:
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}  // namespace engine
