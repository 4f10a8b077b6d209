#pragma once

#include <string>

// The addresses of the content web API.
namespace tesselko::APIPath {

// Ends in "/app-api". The application sets it at launch; until then every request fails.
const std::string& BaseUrl();
void SetBaseUrl(std::string url);

// The game's number on the content server.
const std::string& AppId();
void SetAppId(std::string id);

inline std::string GetCategoryList() { return BaseUrl() + "/api/category/list/v2"; }
inline std::string GetCollectionsList() { return BaseUrl() + "/api/category/my_favourite"; }
inline std::string GetCategoryPictureList() { return BaseUrl() + "/api/item/list/v2"; }
inline std::string GetHomeBannerList() { return BaseUrl() + "/api/banner/home"; }
inline std::string GetDailyPictureList() { return BaseUrl() + "/api/item/daily/list"; }
inline std::string GetJourneyData() { return BaseUrl() + "/api/travel/info"; }
inline std::string GetJourneyPopupData() { return BaseUrl() + "/api/travel/baseInfo"; }
inline std::string CreateUser() { return BaseUrl() + "/api/user/create"; }
inline std::string UserBalance() { return BaseUrl() + "/api/user/balance"; }

}  // namespace tesselko::APIPath
