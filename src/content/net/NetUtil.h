#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Tesselko.h"
#include "engine/io/Json.h"

// The web API's records as they travel.
namespace tesselko::NetUtil {

// How the same records are kept on the device.
constexpr JsonMapping Settings = JsonMapping::Disk;

// Nothing for the JSON null. Throws JsonError when the text is not JSON or a value does not fit its member.
template <class Record>
std::optional<Record> FromJson(std::string_view json) {
  return Json::Read<std::optional<Record>>(json, JsonMapping::Wire);
}

template <class Record>
std::string ToJson(const Record& record) {
  return Json::Write(record, JsonMapping::Wire);
}

}  // namespace tesselko::NetUtil
