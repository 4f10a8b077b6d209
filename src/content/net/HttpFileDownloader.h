#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "Tesselko.h"
#include "content/net/NetResult.h"
#include "engine/core/Task.h"
#include "engine/gfx/Texture.h"

namespace tesselko {

// Binds one picture URL to its file in the picture cache. The cache is one flat folder keyed by file name alone: two
// URLs that end in the same name share a file. A name that could leave that folder fails every operation.
//
// No operation throws. The downloader must outlive the tasks it hands out.
class HttpFileDownloader {
public:
  // Hears the progress of a download, from 0 to 1.
  using ProgressReportDelegate = std::function<void(float)>;

  // `fileName` names the cache file; when empty it is taken from the URL.
  explicit HttpFileDownloader(std::string url, std::string fileName = {}, ProgressReportDelegate onProgress = {});

  static std::filesystem::path CacheFolder();
  // The last segment of the URL's path, with its percent escapes decoded.
  static std::string GetFileNameFromUrl(std::string_view url);
  static std::string GetFileName(const std::filesystem::path& path) { return path.filename(); }

  std::string FileName() const { return filePath.filename(); }
  std::string FileNameWithoutExtension() const { return filePath.stem(); }
  bool CheckLocalFileExists() const;

  Task<NetStatus> EnsureLocalFileAsync(std::stop_token cancellation = {}) const;
  // The cached file if it holds a picture, else the download, which is then cached.
  Task<NetResult<std::optional<std::string>>> DownloadAsync(std::stop_token cancellation = {}) const;
  // A file that does not decode is deleted, so that the next request fetches it again.
  Task<NetResult<TexturePtr>> LoadCachedTextureAsync(std::stop_token cancellation = {}) const;
  Task<NetStatus> SaveFileAsync(std::string data) const;

private:
  Task<std::optional<std::string>> ReadCachedPicture() const;
  std::string BadNameMessage() const;
  void ReportProgress(float progress) const;

  std::string url;
  std::filesystem::path filePath;  // Empty when the name is not a usable one.
  ProgressReportDelegate progressCallback;
};

}  // namespace tesselko
