#include "app/LocalContent.h"

#include "engine/core/WallClock.h"
#include "engine/io/Paths.h"

namespace tesselko {
namespace {

constexpr Seconds PortRetryTime{1.0f};

}  // namespace

LocalContent::LocalContent()
    : server({.resourceFolder = Paths::Get().resources, .cacheFolder = Paths::Get().cache / "content-server"}) {}

void LocalContent::Awake() {
  Update();
  StartTask(KeepServing());
}

// The server's "today" is the game's, also on a virtual clock.
void LocalContent::Update() {
  using std::chrono::seconds;
  server.SetTime({std::chrono::sys_seconds{seconds{WallClock::UnixSeconds()}}, seconds{WallClock::UtcOffset()}});
}

Routine LocalContent::KeepServing() {
  while (!server.Start()) co_await WaitRealtime(PortRetryTime);
}

}  // namespace tesselko
