/*
 * Sends each message through one lock to the printed log and the listener. The state is made on
 * first use and shared by all threads.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::Log {
namespace {

// The log outlives every application of the process, so it is not a Global.
struct State {
  State() { logger.set_pattern("%H:%M:%S.%e %^%l%$: %v"); }

  std::mutex mutex;
  // This sink does no locking of its own; the mutex above does it.
  spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  Listener listener;
  // Atomic because ErrorCount reads it without the lock.
  std::atomic<int> errorCount = 0;
};

State& GetState() {
  static State state;
  return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  // In the order of LogLevel, whose value is the index.
  constexpr spdlog::level::level_enum Levels[]{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                               spdlog::level::err};
  return Levels[static_cast<int>(level)];
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
  State& state = GetState();
  const std::scoped_lock lock{state.mutex};
  // Counted even if the printed level hides it.
  if (level == LogLevel::Error) ++state.errorCount;
  state.logger.log(ToSpdlog(level), message);
  // Called with the lock held, so a listener that logs would lock the mutex twice on one thread.
  if (state.listener) state.listener(level, message);
}

void SetPrintedLevel(LogLevel level) {
  GetState().logger.set_level(ToSpdlog(level));
}

void SetListener(Listener listener) {
  const std::scoped_lock lock{GetState().mutex};
  GetState().listener = std::move(listener);
}

int ErrorCount() {
  return GetState().errorCount;
}

}  // namespace engine::Log
