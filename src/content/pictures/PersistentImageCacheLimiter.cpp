/*
 * Brings the picture cache folder back under a byte limit by deleting the oldest pictures first. A
 * run lists the pictures, adds up their sizes, deletes until the total fits and then removes empty
 * folders. The asynchronous entry claims asyncRunning, then starts a routine on the main thread or
 * raises a flag that a routine there waits for; either way a worker does the deleting, and the
 * claim is released when the run ends. The synchronous entry deletes on the main thread without
 * looking at the claim.
 */
#include "content/pictures/PersistentImageCacheLimiter.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

#include "Tesselko.h"
#include "content/net/HttpFileDownloader.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Strings.h"
#include "engine/core/TaskScope.h"
#include "engine/core/ThreadPool.h"
#include "engine/io/Paths.h"

namespace tesselko::PersistentImageCacheLimiter {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 7> TargetExtensions{".png", ".jpg", ".jpeg", ".webp", ".bmp", ".tga", ".gif"};

struct PictureFile {
  fs::path path;
  fs::file_time_type written;
  std::int64_t bytes = 0;
};

std::vector<PictureFile> ListPictures(const fs::path& root) {
  std::vector<PictureFile> pictures;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    // Caught per file, so that one deleted during the listing is merely skipped. An error of the
    // iterator itself falls outside this try and ends the run in EnsureWithinLimitInternal.
    try {
      if (!entry.is_regular_file() || !IsTargetExtension(entry.path().extension().string())) continue;
      pictures.push_back({entry.path(), entry.last_write_time(), static_cast<std::int64_t>(entry.file_size())});
    } catch (const fs::filesystem_error& error) {
      Log::Warning("PersistentImageCacheLimiter 跳过文件失败: {}, 错误: {}", entry.path().string(), error.what());
    }
  }
  return pictures;
}

void RemoveEmptyDirectories(const fs::path& root) {
  try {
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
      if (!entry.is_directory() || entry.is_symlink()) continue;
      // Children go first, so a folder that held only empty folders is itself empty by the check
      // below. The root is not removed, and links are not followed.
      RemoveEmptyDirectories(entry.path());
      std::error_code error;
      if (is_empty(entry.path(), error)) remove(entry.path(), error);
      if (error) {
        Log::Warning("PersistentImageCacheLimiter 清理空目录失败: {}, 错误: {}", entry.path().string(),
                     error.message());
      }
    }
  } catch (const fs::filesystem_error& error) {
    Log::Warning("PersistentImageCacheLimiter 遍历目录失败: {}, 错误: {}", root.string(), error.what());
  }
}

// Any thread. Two may be at work at once, so a file can vanish at any point.
void EnsureWithinLimitInternal(const fs::path& root, std::int64_t limitBytes) {
  if (root.empty()) {
    Log::Warning("PersistentImageCacheLimiter 未获取到有效的缓存根路径，终止清理。");
    return;
  }
  try {
    // A limit of 0 switches the cleaning off; it does not empty the cache.
    if (limitBytes < 1 || !exists(root)) return;
    std::vector<PictureFile> pictures = ListPictures(root);
    std::int64_t totalBytes = 0;
    for (const PictureFile& picture : pictures) totalBytes += picture.bytes;
    if (totalBytes <= limitBytes) return;

    // Oldest write time first. With a limit of 100 and files of 50, 40 and 30 bytes, the total of
    // 120 falls to 70 after the first deletion and the loop stops.
    std::ranges::sort(pictures, {}, &PictureFile::written);
    for (const PictureFile& picture : pictures) {
      if (totalBytes <= limitBytes) break;
      std::error_code error;
      // A file that is already gone is no error, so its bytes are subtracted too and no newer
      // picture is deleted in its place.
      remove(picture.path, error);
      if (error) {
        Log::Warning("PersistentImageCacheLimiter 删除失败: {}, 错误: {}", picture.path.string(), error.message());
      } else {
        totalBytes -= picture.bytes;
      }
    }
    RemoveEmptyDirectories(root);
  } catch (const std::exception& error) {
    Log::Error("PersistentImageCacheLimiter 执行出错: {}", error.what());
  }
}

// Made by its first user, which is the main thread. Other threads touch only the constant and the atomics.
struct State {
  State() { tasks.Start(ServeOtherThreads()); }

  Routine RunEnsureWithinLimitAsync() {
    // Releases the claim on every way out, also when no folder was obtained. A claim left standing
    // would make EnsureWithinLimitAsync turn away every later call.
    const ScopeExit release{[this] { asyncRunning = false; }};
    if (const auto root = TryAcquireCacheRootPath()) {
      // The limit is read as the job is made, so a later change counts from the next run.
      co_await RunOnWorker([root = *root, limit = cacheLimitBytes.load()] { EnsureWithinLimitInternal(root, limit); });
    }
  }

  // Only the main thread may ask the engine for the folder and for a worker.
  Routine ServeOtherThreads() {
    for (;;) {
      co_await WaitUntil{[this] { return isRunHandedOver.load(); }};
      // Cleared before the run, not after it. The run frees asyncRunning at its end, and another
      // thread may then raise this flag at once; clearing it afterwards could wipe out that
      // request and leave its claim held for good.
      isRunHandedOver = false;
      co_await RunEnsureWithinLimitAsync();
    }
  }

  const std::thread::id mainThreadId = std::this_thread::get_id();
  std::atomic<std::int64_t> cacheLimitBytes = DefaultCacheLimitBytes;
  std::atomic<bool> asyncRunning = false;
  std::atomic<bool> isRunHandedOver = false;
  // Declared last, so it is destroyed first, while the members that its routines use still exist.
  TaskScope tasks;
};

}  // namespace

std::int64_t CacheLimitBytes() {
  return Global<State>().cacheLimitBytes;
}

void SetCacheLimitBytes(std::int64_t bytes) {
  Global<State>().cacheLimitBytes = std::max<std::int64_t>(bytes, 0);
}

void EnsureWithinLimitAsync() {
  State& state = Global<State>();
  // The exchange tests and claims in one step, so of two simultaneous callers only one goes on. A
  // call made during a run is dropped, not queued.
  if (state.asyncRunning.exchange(true)) return;
  if (IsRunningOnMainThread()) {
    state.tasks.Start(state.RunEnsureWithinLimitAsync());
  } else {
    state.isRunHandedOver = true;
  }
}

void EnsureWithinLimit() {
  if (!IsRunningOnMainThread()) {
    Log::Warning("PersistentImageCacheLimiter.EnsureWithinLimit 应在主线程调用，已自动切换到异步执行。");
    EnsureWithinLimitAsync();
  } else if (const auto root = TryAcquireCacheRootPath()) {
    EnsureWithinLimitInternal(*root, CacheLimitBytes());
  }
}

bool IsRunningOnMainThread() {
  return std::this_thread::get_id() == Global<State>().mainThreadId;
}

// The two empty answers differ: an empty path is passed on and refused with a warning by
// EnsureWithinLimitInternal, while nullopt means that an exception was already logged and the
// caller just stops.
std::optional<fs::path> TryAcquireCacheRootPath() {
  try {
    // Nothing is ever deleted from wherever the game happens to be run.
    return Paths::Get().data.empty() ? fs::path{} : HttpFileDownloader::CacheFolder();
  } catch (const std::exception& error) {
    Log::Error("PersistentImageCacheLimiter 获取缓存目录失败: {}", error.what());
    return std::nullopt;
  }
}

// Expects the extension with its dot: ".JPG" matches, "jpg" does not.
bool IsTargetExtension(std::string_view extension) {
  return std::ranges::find(TargetExtensions, ToLower(extension)) != TargetExtensions.end();
}

}  // namespace tesselko::PersistentImageCacheLimiter
