#pragma once

#include <exception>
#include <string_view>

#include "Tesselko.h"
#include "engine/core/Log.h"

namespace tesselko {

// Reporting is never worth interrupting the game for: a failure is logged under the sender's name and goes no further.
template <class Send>
void GuardedSend(std::string_view sender, Send send) {
  try {
    send();
  } catch (const std::exception& error) {
    Log::Error("{} error:{}", sender, error.what());
  }
}

}  // namespace tesselko
