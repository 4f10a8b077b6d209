#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/JsonMapper.h"
#include "engine/io/JsonValue.h"

// Records to JSON and back. A record lists its members once, and its header needs no include for that:
//
//   struct Picture {
//     std::string code;
//     std::optional<std::int64_t> categoryId;
//
//     void Members(auto& member) {
//       member("code", code);
//       member("categoryId", categoryId, {.diskName = "category", .omitAbsent = true});
//     }
//   };
//
//   const auto picture = Json::Read<Picture>(body, JsonMapping::Wire);
//   const auto text = Json::Write(picture, JsonMapping::Disk);
//
// A member is a bool, a number, an enumeration (as its number), a std::string, a Vec2 or Vec2Int (as x and y), a
// JsonValue, another record, or an optional, shared_ptr, vector, set or string-keyed map of these.
//
// Reading skips members that the record lacks and leaves those that the text lacks as they are. Null empties an
// optional, pointer, text or container and fits nothing else; nor does a number outside its member's range. Any
// thread may call these.
namespace engine::Json {

// Throws JsonError, which names the member that does not fit; `record` may then be partly filled.
template <class T>
void ReadInto(T& record, const JsonValue& value, JsonMapping mapping) {
  JsonMapper{mapping}.Read(value, record);
}

// Throws JsonError. Read a std::optional<T> where the whole text may be null.
template <class T>
T Read(std::string_view text, JsonMapping mapping) {
  T record{};
  ReadInto(record, JsonValue::Parse(text), mapping);
  return record;
}

// For callers with no use for the reason.
template <class T>
std::optional<T> TryRead(std::string_view text, JsonMapping mapping) {
  try {
    return Read<T>(text, mapping);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

template <class T>
JsonValue ToValue(const T& record, JsonMapping mapping) {
  return JsonMapper{mapping}.Write(record);
}

template <class T>
std::string Write(const T& record, JsonMapping mapping, JsonLayout layout = JsonLayout::Compact) {
  return ToValue(record, mapping).Write(layout);
}

}  // namespace engine::Json
