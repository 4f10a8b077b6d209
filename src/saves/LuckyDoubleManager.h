#pragma once

#include <cstdint>

#include "Tesselko.h"
#include "engine/core/Global.h"
#include "engine/core/WallClock.h"

namespace tesselko {

// The two hours after the first finished puzzle in which every gain of stars counts twice. The window is not saved,
// so it ends with the application.
class LuckyDoubleManager {
public:
  static LuckyDoubleManager& Instence() { return Global<LuckyDoubleManager>(); }

  void OpenWindow() { luckyDoubleStartTime = WallClock::UnixSeconds(); }

  bool HasLuckyDouble() const {
    return luckyDoubleStartTime > 0 && WallClock::UnixSeconds() - luckyDoubleStartTime <= WindowSeconds;
  }

private:
  static constexpr std::int64_t WindowSeconds = 2 * 60 * 60;

  std::int64_t luckyDoubleStartTime = 0;
};

}  // namespace tesselko
