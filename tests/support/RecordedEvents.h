#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/JsonValue.h"
#include "engine/io/Paths.h"

namespace tesselko::RecordedEvents {

// The entries that the stand-ins have written to a journal of the data folder since it was last taken.
inline std::vector<JsonValue> Take(std::string_view fileName) {
  const auto file = Paths::Get().data / fileName;
  std::vector<JsonValue> entries;
  for (const std::string& line : Split(Files::Read(file).value_or(""), '\n')) {
    if (!line.empty()) entries.push_back(JsonValue::Parse(line));
  }
  Files::Remove(file);
  return entries;
}

// The analytics events since they were last taken, as `name{"parameter":value}`.
inline std::vector<std::string> TakeEvents() {
  std::vector<std::string> lines;
  for (const JsonValue& entry : Take("analytics.jsonl")) {
    lines.push_back(entry.Find("event")->ToString() + entry.Find("parameters")->Write());
  }
  return lines;
}

}  // namespace tesselko::RecordedEvents
