/*
 * Keeps the server's base address and app id in one shared settings object.
 */
#include "content/net/APIPath.h"

#include "Tesselko.h"
#include "engine/core/Global.h"

namespace tesselko::APIPath {
namespace {

struct ServerSettings {
  std::string baseUrl;
  std::string appId = "8";
};

}  // namespace

const std::string& BaseUrl() {
  return Global<ServerSettings>().baseUrl;
}

void SetBaseUrl(std::string url) {
  // One closing slash is dropped, because the endpoint paths begin with their own.
  if (url.ends_with('/')) url.pop_back();
  Global<ServerSettings>().baseUrl = std::move(url);
}

const std::string& AppId() {
  return Global<ServerSettings>().appId;
}

void SetAppId(std::string id) {
  Global<ServerSettings>().appId = std::move(id);
}

}  // namespace tesselko::APIPath
