#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// Records the log while it lives, and at its end fails the test for every warning or error that nobody expected.
// Set TESSELKO_LOG to see the lines below warnings too.
class LogWatch {
public:
  LogWatch();
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;
  ~LogWatch();

  // A line that contains `text` must be logged, before or after this call.
  void Expect(std::string text) { expected.push_back(std::move(text)); }
  // Such lines may be logged. An empty text allows all.
  void Allow(std::string text) { allowed.push_back(std::move(text)); }
  // Lines of any level so far that contain `text`.
  int Count(std::string_view text) const;

private:
  struct Line {
    LogLevel level;
    std::string text;
  };

  mutable std::mutex mutex;
  std::vector<Line> lines;
  std::vector<std::string> expected;
  std::vector<std::string> allowed;
};

}  // namespace engine
