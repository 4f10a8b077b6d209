#include "engine/core/WallClock.h"

#include "engine/core/Global.h"

namespace engine::WallClock {
namespace {

struct Reading {
  std::int64_t unixMilliseconds = 0;
  int utcOffset = 0;
};

}  // namespace

std::int64_t UnixMilliseconds() {
  return Global<Reading>().unixMilliseconds;
}
std::int64_t UnixSeconds() {
  return UnixMilliseconds() / 1000;
}
int UtcOffset() {
  return Global<Reading>().utcOffset;
}

DateTime UtcNow() {
  return DateTime::FromUnixSeconds(UnixSeconds());
}
DateTime LocalNow() {
  return ToLocal(UnixSeconds());
}

DateTime ToLocal(std::int64_t unixSeconds) {
  // Going through a date first brings an absurd time into range, so that adding the offset cannot overflow.
  return DateTime::FromUnixSeconds(DateTime::FromUnixSeconds(unixSeconds).ToUnixSeconds() + UtcOffset());
}

void Set(std::int64_t unixMilliseconds, int utcOffset) {
  Global<Reading>() = {unixMilliseconds, utcOffset};
}

}  // namespace engine::WallClock
