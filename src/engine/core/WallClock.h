#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

// The date and time as the host last gave them. The player can set the device's clock, so this one may jump.
namespace engine::WallClock {

std::int64_t UnixMilliseconds();
std::int64_t UnixSeconds();
// Seconds by which local time is ahead of UTC.
int UtcOffset();

DateTime UtcNow();
DateTime LocalNow();
DateTime ToLocal(std::int64_t unixSeconds);

// For the host.
void Set(std::int64_t unixMilliseconds, int utcOffset);

}  // namespace engine::WallClock
