#pragma once

#include "services/EventJournal.h"
#include "services/attribution/AttributionService.h"

namespace tesselko {

// Writes events and ad revenue to "attribution.jsonl"; "type" tells them apart.
class LocalAttribution final : public AttributionService {
public:
  void Start(const std::string& appToken, const std::string& environment) override;
  void TrackEvent(const AttributionEvent& event) override;
  void TrackAdRevenue(const AdRevenueRecord& record) override;
  void RequestTrackingPermission() override { journal.Append({{"type", "trackingPermissionRequest"}}); }

private:
  EventJournal journal{"attribution.jsonl"};
};

}  // namespace tesselko
