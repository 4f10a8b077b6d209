#pragma once

#include "Tesselko.h"
#include "engine/core/WallClock.h"
#include "saves/AppDomainFlags.h"

namespace tesselko::GameUtil {

// Despite its name, true only until the end of the UTC day on which the game was first opened.
inline bool IsWithinTwoDay() {
  const auto firstOpen = AppDomainFlags::FirstOpenTime();
  return firstOpen && WallClock::UtcNow().DayNumber() <= DateTime::FromUnixSeconds(*firstOpen).DayNumber();
}

}  // namespace tesselko::GameUtil
