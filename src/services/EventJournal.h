#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "Tesselko.h"
#include "engine/io/JsonValue.h"

namespace tesselko {

// A file in the data folder with one line of JSON for each entry. When it is full it becomes "<name>.old", in place of
// the one before, so the two together never outgrow twice the limit.
class EventJournal {
public:
  static constexpr std::uintmax_t LimitBytes = 1 << 20;

  explicit EventJournal(std::string_view fileName);

  // Adds "time", in Unix milliseconds. An entry that cannot be written is lost, with one warning for the launch.
  void Append(JsonValue::Object entry);

private:
  std::filesystem::path file;
  bool warned = false;
};

}  // namespace tesselko
