/*
 * Builds the full address of each content request by appending a fixed path to the current
 * deployment's base address. The base is looked up in every call and the result is a new string,
 * so callers keep no tie to the deployment.
 */
#pragma once

#include <string>

#include "services/Deployment.h"

// The addresses of the content web API.
namespace tesselko::APIPath {

// Ends in "/app-api".
inline const std::string& BaseUrl() {
  return Deployment::Current().contentUrl;
}

// The parts are joined without a separator, so the base must not end in a slash: "/app-api"
// becomes "/app-api/api/category/list/v2".
inline std::string GetCategoryList() {
  return BaseUrl() + "/api/category/list/v2";
}
inline std::string GetCollectionsList() {
  return BaseUrl() + "/api/category/my_favourite";
}
inline std::string GetCategoryPictureList() {
  return BaseUrl() + "/api/item/list/v2";
}
inline std::string GetHomeBannerList() {
  return BaseUrl() + "/api/banner/home";
}
inline std::string GetDailyPictureList() {
  return BaseUrl() + "/api/item/daily/list";
}
inline std::string GetJourneyData() {
  return BaseUrl() + "/api/travel/info";
}
inline std::string GetJourneyPopupData() {
  return BaseUrl() + "/api/travel/baseInfo";
}
inline std::string CreateUser() {
  return BaseUrl() + "/api/user/create";
}
inline std::string UserBalance() {
  return BaseUrl() + "/api/user/balance";
}

}  // namespace tesselko::APIPath
