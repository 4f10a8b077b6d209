/*
 * Turns an exception that escaped a callback into a log line and a signal. The signal is a Global,
 * so its listeners go with the application.
 */
#include "engine/core/Guarded.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct UncaughtExceptions {
  Signal<const std::string&> raised;
};

std::string Describe(const std::exception_ptr& exception) {
  // An exception_ptr can be looked into only by throwing it again.
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

Signal<const std::string&>& OnUncaughtException() {
  return Global<UncaughtExceptions>().raised;
}

void ReportUncaught(const std::exception_ptr& exception) {
  const std::string message = Describe(exception);
  Log::Error("Uncaught exception: {}", message);
  // A listener's own exception is only logged, since raising the signal again could loop.
  try {
    OnUncaughtException().Emit(message);
  } catch (...) {
    Log::Error("Reporting it failed: {}", Describe(std::current_exception()));
  }
}

}  // namespace engine
