#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "content_server/Calendar.h"
#include "content_server/Catalogue.h"
#include "content_server/Exchange.h"
#include "content_server/NameTable.h"
#include "content_server/RenditionCache.h"

namespace tesselko::server {

// Everything the server says, without the sockets: checks a request and works out its reply. Thread-safe.
class Site {
public:
  static constexpr const char* ApiPath = "/app-api";
  static constexpr const char* FilePath = "/files/";

  // What may change while the server runs.
  struct Situation {
    std::string siteUrl;
    ServerTime time;
    std::int64_t journeyId = 0;
  };

  // `assets` is the "catalogue" folder of the game's resources.
  Site(Manifest manifest, std::filesystem::path assets, std::filesystem::path cacheFolder);

  // A request at fault gets a 4xx reply that says why, and a picture that cannot be rendered a 500.
  Reply Answer(const Request& request, const Situation& situation);

private:
  Reply AnswerApi(const Request& request, const Situation& situation) const;
  Reply AnswerFile(const Request& request);

  std::filesystem::path assets;
  Catalogue catalogue;
  NameTable names;
  RenditionCache cache;
};

}  // namespace tesselko::server
