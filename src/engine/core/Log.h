#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The log goes to standard error. Any thread may write to it.
namespace Log {

using Listener = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view message);

// Lines below this level are not printed; they still reach the listener. Starts at Info.
void SetPrintedLevel(LogLevel level);
// Hears every line, on the thread that wrote it. It must not log.
void SetListener(Listener listener);
// Errors written since the process started.
int ErrorCount();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace engine
