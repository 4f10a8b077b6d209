#include "services/EventJournal.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/Paths.h"

namespace tesselko {

EventJournal::EventJournal(std::string_view fileName) {
  if (!Paths::Get().data.empty()) file = Paths::Get().data / fileName;
}

// Appended and not synced: events come in the middle of play, and losing the last few to a power cut harms nobody.
void EventJournal::Append(JsonValue::Object entry) {
  if (file.empty()) return;
  entry.push_back({"time", WallClock::UnixMilliseconds()});
  const std::string line = JsonValue{std::move(entry)}.Write() + '\n';

  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) {
    std::filesystem::create_directories(file.parent_path(), error);
  } else if (size + line.size() > LimitBytes) {
    std::filesystem::rename(file, file.string() + ".old", error);
  }

  const bool written = !error && (std::ofstream{file, std::ios::app} << line << std::flush);
  if (!written && !std::exchange(warned, true)) Log::Warning("Cannot write {}", file.string());
}

}  // namespace tesselko
