/*
 * Gathers log lines through the listener it installs and compares them with the expected and
 * allowed texts when it is destroyed.
 */
#include "support/LogWatch.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace engine {

LogWatch::LogWatch() {
  Log::SetPrintedLevel(std::getenv("TESSELKO_LOG") ? LogLevel::Debug : LogLevel::Warning);
  Log::SetListener([this](LogLevel level, std::string_view text) {
    const std::scoped_lock lock{mutex};
    lines.push_back({level, std::string{text}});
  });
}

LogWatch::~LogWatch() {
  // The listener holds this object's address, so it has to go before the members it writes to.
  Log::SetListener(nullptr);
  for (const std::string& text : expected) {
    if (Count(text) == 0) ADD_FAILURE() << "Nothing logged: " << text;
  }
  for (const Line& line : lines) {
    // An expected text also excuses the warnings and errors that contain it, so it need not be
    // allowed as well.
    const auto isIn = [&line](const std::string& text) { return line.text.find(text) != std::string::npos; };
    if (line.level >= LogLevel::Warning && std::ranges::none_of(expected, isIn) &&
        std::ranges::none_of(allowed, isIn)) {
      ADD_FAILURE() << "Nobody expected: " << line.text;
    }
  }
}

int LogWatch::Count(std::string_view text) const {
  const std::scoped_lock lock{mutex};
  return static_cast<int>(
      std::ranges::count_if(lines, [text](const Line& line) { return line.text.find(text) != std::string::npos; }));
}

}  // namespace engine
