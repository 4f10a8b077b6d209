#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The envelope around most answers of the web API: a result code, the payload under "data", and a message.
namespace tesselko {

template <class Payload, class CodeType = std::int64_t>
struct ApiResponse {
  CodeType Code = 0;
  std::optional<Payload> Data;
  std::string Msg;

  void Members(auto& member) {
    member("code", Code);
    member("data", Data);
    member("msg", Msg, {.nullAbsent = true});
  }
};

}  // namespace tesselko
