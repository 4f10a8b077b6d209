#pragma once

#include <optional>

#include "content/records/DailyRecords.h"

// The last list of daily pictures that arrived, on disk, so that the next launch has one to show at once. Failures are
// logged.
namespace tesselko::DailyCache {

// Only ever gives a response that has its data.
std::optional<DailyItemListResponse> Load();
void Save(const DailyItemListResponse& response);

}  // namespace tesselko::DailyCache
