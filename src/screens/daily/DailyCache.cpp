/*
 * Writes the daily list to one JSON file in the data folder and reads it back. Load turns a
 * missing file, unreadable JSON and a response without data all into an empty result, so callers
 * have a single case to handle.
 */
#include "screens/daily/DailyCache.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"

namespace tesselko::DailyCache {
namespace {

std::filesystem::path FilePath() {
  return Paths::Get().data / "daily_cache.json";
}

}  // namespace

std::optional<DailyItemListResponse> Load() {
  const auto text = Files::Read(FilePath());
  if (!text) {
    Log::Info("[DailyTreeScrollView] 本地Daily缓存文件不存在");
    return std::nullopt;
  }
  try {
    // Uses the same mapping as Save; the two must stay alike, or saved files no longer read back.
    auto response = Json::Read<std::optional<DailyItemListResponse>>(*text, JsonMapping::Disk);
    // Text that parses can still hold no response or no data, which counts as having no cache.
    if (!response || !response->Data) return std::nullopt;
    Log::Info("[DailyTreeScrollView] 从本地缓存加载Daily数据成功");
    return response;
  } catch (const JsonError& error) {
    // A damaged file costs only the cached list: the error is logged and goes no further.
    Log::Error("[DailyTreeScrollView] 加载Daily缓存失败: {}", error.what());
    return std::nullopt;
  }
}

void Save(const DailyItemListResponse& response) {
  if (const auto written = Files::Write(FilePath(), Json::Write(response, JsonMapping::Disk, JsonLayout::Indented))) {
    Log::Info("[DailyTreeScrollView] Daily数据已保存到本地缓存: {}", FilePath().string());
  } else {
    Log::Error("[DailyTreeScrollView] 保存Daily缓存失败: {}", written.error);
  }
}

}  // namespace tesselko::DailyCache
