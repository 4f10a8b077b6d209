#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

// Keeps the picture file cache below a size limit by deleting the picture files that were written longest ago.
// Every error is logged and swallowed. The first call comes from the main thread; later ones may come from any.
namespace tesselko::PersistentImageCacheLimiter {

constexpr std::int64_t DefaultCacheLimitBytes = 300 * 1024 * 1024;

std::int64_t CacheLimitBytes();
// A limit below 1 switches trimming off.
void SetCacheLimitBytes(std::int64_t bytes);

// Trims on a worker. Does nothing while an earlier call is still at it.
void EnsureWithinLimitAsync();
// Trims before returning. Off the main thread it warns, and trims on a worker instead.
void EnsureWithinLimit();

bool IsRunningOnMainThread();
// The folder to trim; an empty path while there is no data folder. Main thread only.
std::optional<std::filesystem::path> TryAcquireCacheRootPath();

// `extension` includes its dot.
bool IsTargetExtension(std::string_view extension);

}  // namespace tesselko::PersistentImageCacheLimiter
