/*
 * Keeps default, fetched and active values apart, so that a fetch alone changes no lookup.
 */
#pragma once

#include <functional>

#include "engine/core/TaskScope.h"
#include "services/StandInAnswer.h"
#include "services/app/RemoteConfig.h"

namespace tesselko {

// Serves the deployment's "remoteConfig".
class LocalRemoteConfig final : public RemoteConfig {
public:
  Future<> SetDefaults(Values values) override;
  Future<> Fetch(Seconds cacheExpiration) override;
  Future<> Activate() override;
  Future<> FetchAndActivate() override;
  FetchInfo LastFetch() const override { return lastFetch; }

  double GetDouble(std::string_view key) const override;
  std::int64_t GetLong(std::string_view key) const override;

  // Plays the server changing a value while the game runs.
  void PushUpdate(const std::string& key, JsonValue value);

  // Stalling leaves Fetch and FetchAndActivate incomplete. SetDefaults and Activate take no notice
  // of it.
  StandInAnswer fetchAnswer = StandInAnswer::Succeed;

private:
  Future<> Later(std::function<void()> step);
  // Does nothing while the last success is younger than `cacheExpiration`.
  void Download(Seconds cacheExpiration);
  std::string TextOf(std::string_view key) const;

  Values defaults;
  Values fetched;
  Values active;
  // Pending until a first download has been tried.
  FetchInfo lastFetch;
  TaskScope tasks;
};

}  // namespace tesselko
