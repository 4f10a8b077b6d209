/*
 * Fetches a picture over HTTP into the cache folder and serves it from there afterwards. The
 * constructor settles the file path once, and an empty path marks a refused name. DownloadAsync
 * tries the cached file, then polls an HttpCall while reporting progress, and stores the bytes
 * with SaveFileAsync. LoadCachedTextureAsync never goes to the network. Failures come back as
 * results with a message.
 */
#include "content/net/HttpFileDownloader.h"

#include <charconv>

#include "content/net/PictureDecoder.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Paths.h"
#include "services/Deployment.h"

namespace tesselko {
namespace {

constexpr Seconds ProgressInterval = 0.1f;

std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    unsigned char byte = 0;
    // An escape needs two hex digits, so parsing must stop exactly at the third character. "%20"
    // becomes a space, while "%4Z" and a closing "%4" keep their percent sign as plain text.
    const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                          std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
    decoded += isEscape ? static_cast<char>(byte) : text[0];
    text.remove_prefix(isEscape ? 3 : 1);
  }
  return decoded;
}

bool StaysInItsFolder(std::string_view name) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero byte in the set of refused characters; a plain literal would end
  // before it.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

}  // namespace

HttpFileDownloader::HttpFileDownloader(std::string pictureUrl, std::string fileName, ProgressReportDelegate onProgress)
    : url(std::move(pictureUrl)), progressCallback(std::move(onProgress)) {
  // A given name wins over the URL. Either way a refused name leaves filePath empty.
  if (fileName.empty()) fileName = GetFileNameFromUrl(url);
  if (StaysInItsFolder(fileName)) filePath = CacheFolder() / fileName;
}

std::filesystem::path HttpFileDownloader::CacheFolder() {
  return Paths::Get().data / Files::SafeName(Deployment::Current().applicationIdentifier);
}

std::string HttpFileDownloader::GetFileNameFromUrl(std::string_view url) {
  constexpr std::string_view SchemeEnd = "://";
  const std::size_t schemeEnd = url.find(SchemeEnd);
  // Text without a scheme is not decoded or cut at a query. "a/b.png" gives "b.png", and a name
  // without a slash is returned whole because npos + 1 is 0. Text that ends in a slash also comes
  // back whole, and the constructor then refuses it.
  if (schemeEnd == url.npos) return std::string{url.ends_with('/') ? url : url.substr(url.rfind('/') + 1)};

  url.remove_prefix(schemeEnd + SchemeEnd.size());
  url = url.substr(0, url.find_first_of("?#"));
  const std::size_t pathStart = url.find('/');
  if (pathStart == url.npos) return {};
  // Decoding comes before the last slash is sought, so an escaped slash separates too:
  // "/a/b%2Fc.png" gives "c.png".
  const std::string path = PercentDecoded(url.substr(pathStart));
  return path.substr(path.rfind('/') + 1);
}

bool HttpFileDownloader::CheckLocalFileExists() const {
  return Files::Exists(filePath);
}

Task<NetStatus> HttpFileDownloader::EnsureLocalFileAsync(std::stop_token cancellation) const {
  // Existence is enough here; the contents are not checked.
  if (CheckLocalFileExists()) co_return {.success = true};
  auto download = co_await DownloadAsync(cancellation);
  co_return {download.success, std::move(download.message)};
}

Task<NetResult<std::optional<std::string>>> HttpFileDownloader::DownloadAsync(std::stop_token cancellation) const {
  if (filePath.empty()) {
    Log::Error("Download error: {}", BadNameMessage());
    co_return {.message = BadNameMessage()};
  }
  // A file that fails verification gives no value, and the code goes on to download it again.
  if (auto cached = co_await ReadCachedPicture()) {
    ReportProgress(1);
    co_return {.success = true, .result = std::move(cached)};
  }
  // Cancellation is looked at only after the cache, so a picture already held is returned even
  // when a stop was requested.
  if (cancellation.stop_requested()) co_return {.message = "Download aborted"};

  HttpCall call{{.url = url}};
  while (!call.IsDone()) {
    ReportProgress(call.Progress());
    const double nextReport = Time::Now() + ProgressInterval;
    // Wakes on completion, on cancellation or after 0.1 seconds, whichever is first. Progress is
    // thus reported at most about ten times a second, and a stop need not wait for the next
    // report.
    co_await WaitUntil{[&] { return call.IsDone() || cancellation.stop_requested() || Time::Now() >= nextReport; }};
    if (cancellation.stop_requested()) {
      Log::Info("Download cancelled");
      co_return {.message = "Download cancelled"};
    }
  }
  ReportProgress(1);

  HttpResponse& response = call.Response();
  if (!response.Ok()) {
    Log::Error("Download failed: {}  url : {}", response.error, url);
    co_return {.message = std::move(response.error)};
  }
  // The body is passed as a copy because the same bytes are returned below. When saving fails the
  // whole download counts as failed, although the bytes have arrived.
  if (auto saved = co_await SaveFileAsync(response.body); !saved.success) {
    co_return {.message = std::move(saved.message)};
  }
  co_return {.success = true, .result = std::move(response.body)};
}

// The caller decodes these bytes and cannot clear the cache, so a damaged file has to be caught here.
Task<std::optional<std::string>> HttpFileDownloader::ReadCachedPicture() const {
  if (!CheckLocalFileExists()) co_return std::nullopt;
  auto cached = co_await PictureDecoder::ReadVerified(filePath);
  if (!cached.success) Log::Error("Failed to read local file: {}. Error: {}", filePath.string(), cached.message);
  co_return std::move(cached.result);
}

Task<NetResult<TexturePtr>> HttpFileDownloader::LoadCachedTextureAsync(std::stop_token cancellation) const {
  if (filePath.empty()) co_return {.message = BadNameMessage()};
  if (!CheckLocalFileExists()) co_return {.message = "Cached image file does not exist"};
  auto loaded = co_await PictureDecoder::LoadOrDiscard(filePath);
  // A stop does not interrupt the decoding; it only discards the outcome. A damaged file has been
  // dealt with by then.
  if (cancellation.stop_requested()) co_return {.message = "Texture decode cancelled"};
  if (!loaded.success) Log::Error("Failed to decode cached texture: {}. Error: {}", filePath.string(), loaded.message);
  co_return loaded;
}

Task<NetStatus> HttpFileDownloader::SaveFileAsync(std::string data) const {
  if (filePath.empty()) co_return {.message = BadNameMessage()};
  // The job owns its path and data, so it uses nothing of this object while it runs on the worker.
  const FileResult written =
      co_await RunOnWorker([path = filePath, data = std::move(data)] { return Files::Write(path, data); });
  if (written) co_return {.success = true};

  // Lack of permission gets a fixed short message for the caller, and the detail goes to the log.
  // Other failures pass their own text on.
  if (written.reason == std::errc::permission_denied) {
    Log::Error("Access denied, cannot write file: {}. Error: {}", filePath.string(), written.error);
    co_return {.message = "Access denied"};
  }
  Log::Error("Failed to write file: {}. Error: {}", filePath.string(), written.error);
  co_return {.message = written.error};
}

std::string HttpFileDownloader::BadNameMessage() const {
  return "No usable file name for " + url;
}

void HttpFileDownloader::ReportProgress(float progress) const {
  if (progressCallback) Guarded([&] { progressCallback(progress); });
}

}  // namespace tesselko
