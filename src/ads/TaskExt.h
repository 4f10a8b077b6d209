#pragma once

#include <exception>

#include "Tesselko.h"
#include "engine/core/Task.h"

namespace tesselko::TaskExt {

// Waits until `task` has ended in any way, for a flow that must go on regardless. False when it ended by an exception.
inline Task<bool> AsIEnumerator(Task<> task) {
  try {
    co_await task;
    co_return true;
  } catch (const std::exception&) {
    co_return false;
  }
}

}  // namespace tesselko::TaskExt
