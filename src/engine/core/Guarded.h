#pragma once

#include <exception>
#include <string>

#include "engine/core/Signal.h"

namespace engine {

// Raised with the message of every exception that left a callback, after it has been logged.
Signal<const std::string&>& OnUncaughtException();

void ReportUncaught(const std::exception_ptr& exception);

// Runs a callback on the main thread so that an exception costs that callback and not the frame.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (...) {
    ReportUncaught(std::current_exception());
  }
}

}  // namespace engine
