#include "services/app/LocalRemoteConfig.h"

#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "services/Deployment.h"

namespace tesselko {
namespace {

constexpr Seconds UsualCacheExpiration = 12 * 60 * 60;

}  // namespace

Future<> LocalRemoteConfig::SetDefaults(Values values) {
  return Later([this, values = std::move(values)] { defaults = values; });
}

Future<> LocalRemoteConfig::Fetch(Seconds cacheExpiration) {
  // Nothing will complete this future, and LastFetch stays as it was.
  if (fetchAnswer == StandInAnswer::Stall) return {};
  return Later([this, cacheExpiration] { Download(cacheExpiration); });
}

Future<> LocalRemoteConfig::Activate() {
  return Later([this] { active = fetched; });
}

// Activates whatever `fetched` holds, even when the download failed or the cache was still fresh.
// The future completes either way, so only LastFetch tells of a failure.
Future<> LocalRemoteConfig::FetchAndActivate() {
  if (fetchAnswer == StandInAnswer::Stall) return {};
  return Later([this] {
    Download(UsualCacheExpiration);
    active = fetched;
  });
}

// Text that does not parse as a number gives 0, just as a real zero does.
double LocalRemoteConfig::GetDouble(std::string_view key) const {
  return ParseNumber<double>(TextOf(key)).value_or(0);
}

std::int64_t LocalRemoteConfig::GetLong(std::string_view key) const {
  return ParseNumber<std::int64_t>(TextOf(key)).value_or(0);
}

void LocalRemoteConfig::PushUpdate(const std::string& key, JsonValue value) {
  Deployment::Current().remoteConfig[key] = std::move(value);
  // The deployment has changed already, but the client learns of it only after the latency. An
  // expiration of 0 keeps a fetch made in the same second from holding this one back. The new
  // value is fetched, not activated: that is left to the listener.
  Later([this, key] {
    Download(0);
    onUpdate.Emit(lastFetch.status == FetchStatus::Success ? Update{.updatedKeys = {key}}
                                                           : Update{.error = "UpdateNotFetched"});
  });
}

Future<> LocalRemoteConfig::Later(std::function<void()> step) {
  const Future<> done;
  tasks.Start([step = std::move(step), done]() -> Task<> {
    co_await WaitRealtime(StandInLatency);
    step();
    done.Complete();
  });
  return done;
}

void LocalRemoteConfig::Download(Seconds cacheExpiration) {
  const std::int64_t now = WallClock::UnixSeconds();
  // With an expiration of 43200 and a success at 1000, a call at 44199 returns here and one at
  // 44200 downloads. After a failure the age does not matter, and the next call tries again.
  if (lastFetch.status == FetchStatus::Success && static_cast<Seconds>(now - lastFetch.unixSeconds) < cacheExpiration) {
    return;
  }
  if (fetchAnswer == StandInAnswer::Succeed) {
    fetched = Deployment::Current().remoteConfig;
    lastFetch = {FetchStatus::Success, now};
  } else {
    // The time of the last success and the values fetched then are kept.
    lastFetch.status = FetchStatus::Failure;
  }
}

std::string LocalRemoteConfig::TextOf(std::string_view key) const {
  for (const Values* values : {&active, &defaults}) {
    if (const auto found = values->find(key); found != values->end()) return found->second.ToString();
  }
  return {};
}

}  // namespace tesselko
