#include "services/app/LocalAppServices.h"

#include "engine/core/Guarded.h"

namespace tesselko {

Future<AppServices::DependencyStatus> LocalAppServices::CheckDependencies() {
  const Future<DependencyStatus> status;
  tasks.Start([this, status]() -> Task<> {
    // Sooner than the other stand-ins: a check of what is installed needs no network.
    co_await NextFrame();
    // Leaves the future incomplete, so whoever awaits it goes on waiting.
    if (checkAnswer == StandInAnswer::Stall) co_return;
    status.Complete(checkAnswer == StandInAnswer::Succeed ? DependencyStatus::Available
                                                          : DependencyStatus::Unavailable);
  });
  return status;
}

void LocalAppServices::StartDefaultApp() {
  // A second start would otherwise journal every exception twice and emit another token.
  if (std::exchange(started, true)) return;
  // The fatal flag is read when an exception arrives, so it may be set before or after the start.
  OnUncaughtException().Connect(*this, [this](const std::string& message) {
    crashes.Append({{"exception", message}, {"fatal", exceptionsAreFatal}});
  });
  tasks.Start([this]() -> Task<> {
    co_await WaitRealtime(StandInLatency);
    onPushToken.Emit("local-push-token");
  });
}

}  // namespace tesselko
