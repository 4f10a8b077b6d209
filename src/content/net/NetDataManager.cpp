/*
 * Turns web requests and picture file operations into results that carry a success flag and a
 * message. The API methods build a request task and hand it to Fetch, which awaits it, rejects an
 * empty body, parses the rest and catches what is thrown on the way. The picture methods put the
 * size into the URL, then run a downloader under FailOnException. A texture is loaded from the
 * cache or, failing that, fetched into it and loaded again.
 */
#include "content/net/NetDataManager.h"

#include "content/net/HttpFileDownloader.h"
#include "content/net/HttpHelper.h"
#include "content/net/NetUtil.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "saves/Settings.h"

namespace tesselko {
namespace {

template <class Record>
using Answer = NetDataManager::Answer<Record>;

constexpr const char* RequestFailed = "Request failed";

// The ways in which the endpoints differ in reporting.
struct Manners {
  const char* emptyMessage = RequestFailed;
  bool passesOnReason = true;
  // Covers exceptions only; the warning about an empty body is written either way.
  bool logsFailure = true;
  // The body is logged before it is parsed, so one that does not parse is in the log too.
  bool logsAnswer = false;
};

// `parse` turns the body into an optional record, or throws.
template <class Record, class Parse>
Answer<Record> Fetch(Task<std::string> request, Manners manners, Parse parse) {
  // One try covers both the transport and the parser, so a refused request and malformed JSON end
  // the same way. With FromJson, the body null is a success with an empty record.
  try {
    const std::string body = co_await request;
    if (body.empty()) {
      Log::Warning("Request completed but returned an empty response.");
      co_return {.message = manners.emptyMessage};
    }
    if (manners.logsAnswer) Log::Debug("Request successful. Response: (True, {})", body);
    co_return {.success = true, .result = parse(body)};
  } catch (const std::exception& error) {
    if (manners.logsFailure) Log::Error("Request failed with exception: {}", error.what());
    co_return {.message = manners.passesOnReason ? error.what() : RequestFailed};
  }
}

template <class Record>
Answer<Record> Fetch(Task<std::string> request, Manners manners = {}) {
  return Fetch<Record>(std::move(request), manners, NetUtil::FromJson<Record>);
}

// Reads the whole envelope and keeps only its data member, so the callers of the journey methods
// do not see the rest.
template <class Response>
auto DataOf(std::string_view body) {
  return Json::Read<Response>(body, JsonMapping::Wire).data;
}

// Not a coroutine: the body is serialized before this returns, so callers may pass a local or a
// temporary that is gone by the time the request is sent.
template <class Body>
Task<std::string> Post(std::string url, const Body& body, int timeoutSeconds = 0) {
  return HttpHelper::RequestPostUrlAsync(std::move(url), NetUtil::ToJson(body), timeoutSeconds);
}

// Running out of memory over a picture must fail that picture, and leave no screen waiting for it.
template <class Result>
Task<Result> FailOnException(Task<Result> operation, std::string_view complaint, bool passesOnReason = true) {
  // Only exceptions are rewritten here. A failure that the operation returns as a result keeps its
  // own message, even when passesOnReason is false.
  try {
    co_return co_await operation;
  } catch (const std::exception& error) {
    Log::Error("{}{}", complaint, error.what());
    co_return {.message = passesOnReason ? error.what() : RequestFailed};
  }
}

void DeleteFolder(const std::filesystem::path& folder, std::string_view note) {
  std::error_code error;
  // This overload reports file system errors through the code instead of throwing, so a folder
  // that cannot be deleted does not stop the caller from going on to the next. A missing folder is
  // no error and counts as 0, so nothing is logged for it.
  const auto removedCount = remove_all(folder, error);
  if (error) {
    Log::Error("Cannot delete {}: {}", folder.string(), error.message());
  } else if (removedCount > 0) {
    Log::Info("{}{}", note, folder.string());
  }
}

}  // namespace

NetDataManager& NetDataManager::Instance() {
  return Global<NetDataManager>();
}

Answer<CategoryItemListResponse> NetDataManager::GetCategoryList(std::string url) const {
  return Fetch<CategoryItemListResponse>(HttpHelper::RequestGetUrlAsync(std::move(url)),
                                         {.emptyMessage = "Empty response"});
}

Answer<CategoryPictureItemListResponse> NetDataManager::GetCategoryPictureList(int categoryId, int pageNo, int pageSize,
                                                                               int timeoutSeconds) const {
  const CategoryPictureItemListRequest body{categoryId, pageNo, pageSize};
  return Fetch<CategoryPictureItemListResponse>(Post(APIPath::GetCategoryPictureList(), body, timeoutSeconds));
}

Answer<DailyItemListResponse> NetDataManager::GetDailyItemsList(std::string starDate, std::string endDate) const {
  const DailyItemsListRequest body{std::move(starDate), std::move(endDate)};
  return Fetch<DailyItemListResponse>(Post(APIPath::GetDailyPictureList(), body),
                                      {.passesOnReason = false, .logsAnswer = true});
}

Answer<HomeBannerDataResponse> NetDataManager::GetHomeBannerDataList(std::string date) const {
  // When the request or the parsing throws, the caller learns only "Request failed" and no error
  // is logged.
  return Fetch<HomeBannerDataResponse>(Post(APIPath::GetHomeBannerList(), HomeBannerDataRequest{std::move(date)}),
                                       {.passesOnReason = false, .logsFailure = false, .logsAnswer = true});
}

Answer<JourneyData> NetDataManager::GetJourneyData() const {
  return Fetch<JourneyData>(HttpHelper::RequestGetUrlAsync(APIPath::GetJourneyData()), {}, DataOf<JourneyDataResponse>);
}

Answer<JourneyPopupData> NetDataManager::GetJourneyPopupData() const {
  return Fetch<JourneyPopupData>(HttpHelper::RequestGetUrlAsync(APIPath::GetJourneyPopupData()), {},
                                 DataOf<JourneyPopupDataResponse>);
}

Answer<std::string> NetDataManager::DownLoadPicture(std::string url, int size) const {
  const HttpFileDownloader downloader{GetUrlBySize(url, size)};
  // Awaiting here, rather than returning the task, keeps the local downloader alive until its
  // operation is over.
  co_return co_await FailOnException(downloader.DownloadAsync(), "Download error: ", /*passesOnReason=*/false);
}

Task<NetResult<TexturePtr>> NetDataManager::DownLoadPictureTexture(std::string url, int size) const {
  if (auto cached = co_await LoadCachedPictureTexture(url, size); cached.success) co_return cached;
  // Any failed load leads here, not only a missing file. The status has no texture member, so its
  // message is moved into a new result.
  if (auto fetched = co_await PreparePictureCache(url, size); !fetched.success) {
    co_return {.message = std::move(fetched.message)};
  }
  co_return co_await LoadCachedPictureTexture(url, size);
}

Task<NetStatus> NetDataManager::PreparePictureCache(std::string url, int size) const {
  const HttpFileDownloader downloader{GetUrlBySize(url, size)};
  co_return co_await FailOnException(downloader.EnsureLocalFileAsync(), "Prepare picture cache failed: ");
}

Task<NetResult<TexturePtr>> NetDataManager::LoadCachedPictureTexture(std::string url, int size) const {
  const HttpFileDownloader downloader{GetUrlBySize(url, size)};
  co_return co_await FailOnException(downloader.LoadCachedTextureAsync(), "Load cached picture texture failed: ");
}

std::string NetDataManager::GetUrlBySize(std::string_view url, int size) {
  const std::size_t slash = url.rfind('/');
  const std::size_t dot = url.rfind('.');
  // The npos tests must come first, since npos is the largest value and would pass as a dot behind
  // the slash. In ".../v1.2/photo" the last dot lies before the last slash, and in ".../.jpg" it
  // directly follows it, so there is no name to extend; both stay unchanged.
  if (size <= 0 || slash == url.npos || dot == url.npos || dot <= slash + 1) return std::string{url};
  return fmt::format("{0}_{1}x{1}{2}", url.substr(0, dot), size, url.substr(dot));
}

void NetDataManager::DeleteSaveData() {
  DeleteFolder(HttpFileDownloader::CacheFolder(), "picture cache deleted :");
  DeleteFolder(Paths::Get().data / Settings::GameData::AppDataFolderPath, "AppData deleted :");
  DeleteFolder(Paths::Get().data / Settings::GameData::SaveFolderPath, "SavedGames  deleted :");
  Preferences::DeleteAll();
  Preferences::Flush();
  Log::Info("Preferences deleted");
  Log::Info("All data deleted");
}

}  // namespace tesselko
