#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Tesselko.h"
#include "engine/core/Future.h"
#include "engine/core/Signal.h"
#include "engine/io/JsonValue.h"

namespace tesselko {

// Values that can change without a new release. Fetched values count only once they are activated.
class RemoteConfig {
public:
  using Values = std::map<std::string, JsonValue, std::less<>>;

  enum class FetchStatus { Success, Failure, Pending };

  struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    std::int64_t unixSeconds = 0;
  };

  struct Update {
    std::vector<std::string> updatedKeys;
    // The name of the error; empty when there is none.
    std::string error;
  };

  virtual ~RemoteConfig() = default;

  virtual Future<> SetDefaults(Values defaults) = 0;
  // Values fetched less than `cacheExpiration` ago are not fetched again. LastFetch tells how it went.
  virtual Future<> Fetch(Seconds cacheExpiration) = 0;
  virtual Future<> Activate() = 0;
  virtual Future<> FetchAndActivate() = 0;
  virtual FetchInfo LastFetch() const = 0;

  // The active value, else the default, else zero.
  virtual double GetDouble(std::string_view key) const = 0;
  virtual std::int64_t GetLong(std::string_view key) const = 0;

  // New values have been fetched unasked, or listening for them has failed.
  Signal<const Update&> onUpdate;
};

}  // namespace tesselko
