#pragma once

#include "Tesselko.h"
#include "content/records/BannerRecords.h"

// The last banner that arrived, on disk, so that the next launch has one to show at once. Failures are logged.
namespace tesselko::BannerCache {

std::optional<HomeBannerDataResponse> LoadBannerDataFromDisk();
void SaveBannerDataToDisk(const HomeBannerDataResponse& response);

}  // namespace tesselko::BannerCache
