/*
 * Keeps one banner response as a JSON file in the app's data folder. Saving replaces what loading
 * will find next, and both use the same disk mapping, so a change to it affects files already
 * written.
 */
#include "screens/home/banner/BannerCache.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"

namespace tesselko::BannerCache {
namespace {

std::filesystem::path FilePath() {
  return Paths::Get().data / "banner_cache.json";
}

}  // namespace

std::optional<HomeBannerDataResponse> LoadBannerDataFromDisk() {
  const auto text = Files::Read(FilePath());
  if (!text) {
    Log::Info("[LibraryPageView] 本地Banner缓存文件不存在");
    return std::nullopt;
  }
  try {
    // Read as an optional, so a file that holds just `null` gives no banner instead of an error.
    auto response = Json::Read<std::optional<HomeBannerDataResponse>>(*text, JsonMapping::Disk);
    if (response) Log::Info("[LibraryPageView] 从本地缓存加载Banner数据成功");
    return response;
  } catch (const JsonError& error) {
    // A file that can't be parsed is reported and then treated like a missing one.
    Log::Error("[LibraryPageView] 加载Banner缓存失败: {}", error.what());
    return std::nullopt;
  }
}

void SaveBannerDataToDisk(const HomeBannerDataResponse& response) {
  if (const auto written = Files::Write(FilePath(), Json::Write(response, JsonMapping::Disk, JsonLayout::Indented))) {
    Log::Info("[LibraryPageView] Banner数据已保存到本地缓存: {}", FilePath().string());
  } else {
    Log::Error("[LibraryPageView] 保存Banner缓存失败: {}", written.error);
  }
}

}  // namespace tesselko::BannerCache
