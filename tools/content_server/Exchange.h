#pragma once

#include <string>

namespace tesselko::server {

// What the server looks at in an HTTP request. A header that was not sent is empty.
struct Request {
  std::string method;
  std::string path;
  std::string appId;
  std::string day;
  std::string language;
  std::string contentType;
  std::string body;
};

struct Reply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json;charset=utf-8";
};

}  // namespace tesselko::server
