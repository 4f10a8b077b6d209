#pragma once

#include <cstdint>

#include "Tesselko.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/io/Preferences.h"

namespace tesselko::GameUtil {

// Despite its name, true only until the end of the UTC day on which the game was first opened.
inline bool IsWithinTwoDay() {
  const auto firstOpen = ParseNumber<std::int64_t>(Preferences::GetString("FirstOpenTime", "0"));
  return firstOpen && WallClock::UtcNow().DayNumber() <= DateTime::FromUnixSeconds(*firstOpen).DayNumber();
}

}  // namespace tesselko::GameUtil
