#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tesselko {

using AttributionParameters = std::vector<std::pair<std::string, std::string>>;

struct AttributedRevenue {
  double amount = 0;
  std::string currency;
};

struct AttributionEvent {
  std::string token;
  AttributionParameters callbackParameters;
  std::optional<AttributedRevenue> revenue;
};

struct AdRevenueRecord {
  std::string source;
  AttributedRevenue revenue;
  std::string network;
  std::string adUnit;
  std::string placement;
};

// Tells which campaign brought a player, from events that it knows by token.
class AttributionService {
public:
  virtual ~AttributionService() = default;

  virtual void Start(const std::string& appToken, const std::string& environment) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
  // Has the system ask the player for permission to track, where there is such a thing.
  virtual void RequestTrackingPermission() = 0;
};

}  // namespace tesselko
