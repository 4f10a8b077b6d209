#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Tesselko.h"
#include "content/net/APIPath.h"
#include "content/net/NetResult.h"
#include "content/records/BannerRecords.h"
#include "content/records/CategoryRecords.h"
#include "content/records/DailyRecords.h"
#include "content/records/JourneyRecords.h"
#include "content/records/PictureRecords.h"
#include "engine/core/Task.h"
#include "engine/gfx/Texture.h"

namespace tesselko {

// The client of the content web API, and the front of the picture file cache.
//
//   auto [success, message, page] = co_await NetDataManager::Instance().GetCategoryPictureList(117, 1, 60, 0);
//
// No operation throws, retries or remembers an answer, and stopping its task aborts its request. Success means only
// that the answer could be parsed: its "code" is not looked at, and the record itself may be absent.
class NetDataManager {
public:
  template <class Record>
  using Answer = Task<NetResult<std::optional<Record>>>;

  static NetDataManager& Instance();

  // `url` is APIPath::GetCategoryList() or APIPath::GetCollectionsList().
  Answer<CategoryItemListResponse> GetCategoryList(std::string url) const;
  // Pages count from 1. A time-out of 0 is none.
  Answer<CategoryPictureItemListResponse> GetCategoryPictureList(int categoryId, int pageNo, int pageSize,
                                                                 int timeoutSeconds) const;
  // Dates are "yyyy-MM-dd".
  Answer<DailyItemListResponse> GetDailyItemsList(std::string starDate, std::string endDate) const;
  Answer<HomeBannerDataResponse> GetHomeBannerDataList(std::string date) const;
  Answer<JourneyData> GetJourneyData() const;
  Answer<JourneyPopupData> GetJourneyPopupData() const;

  // In these, `url` is that of the full picture and `size` the wanted edge in pixels, 0 for the full picture.

  // The picture's file, from the cache or else through it.
  Answer<std::string> DownLoadPicture(std::string url, int size) const;
  // The same decoded, for a caller that wants a texture of its own and not one from TextureService.
  Task<NetResult<TexturePtr>> DownLoadPictureTexture(std::string url, int size) const;
  Task<NetStatus> PreparePictureCache(std::string url, int size) const;
  Task<NetResult<TexturePtr>> LoadCachedPictureTexture(std::string url, int size) const;

  // ".../photo.jpg" at 512 is ".../photo_512x512.jpg". A URL whose last segment has no extension stays as it is.
  static std::string GetUrlBySize(std::string_view url, int size);

  // Deletes the picture cache, every save and every preference.
  static void DeleteSaveData();
};

}  // namespace tesselko
