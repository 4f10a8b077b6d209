#pragma once

#include <string>

namespace tesselko::AdRevenueTracker {

// Reports one paid impression, adds it to the installation's total and reports each threshold that the total passes
// for the first time. These events do not wait for the app services. A revenue of 0 or less is ignored.
void HandleAdRevenue(double impressionRevenueUsd, const std::string& adPlatform, const std::string& adType,
                     const std::string& campaign, const std::string& adgroup, const std::string& adName);

}  // namespace tesselko::AdRevenueTracker
