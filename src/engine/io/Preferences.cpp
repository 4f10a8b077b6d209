/*
 * Keeps a map of small values in memory, loaded from a JSON file when the Store is constructed,
 * and writes the whole map back after changes. Each change raises the revision and, if none is
 * pending, sets a write time. Once that has passed, Update hands a copy of the map to a worker,
 * while Flush writes on the calling thread. Both end in StoreFile::Write, where a mutex and the
 * revision keep the two from mixing.
 */
#include "engine/io/Preferences.h"

#include <map>
#include <mutex>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"

namespace engine::Preferences {
namespace {

constexpr std::string_view FileName = "preferences.json";
// Changes come in bursts; this gathers one into a single write.
constexpr Seconds WriteDelay = 0.5f;

using Values = std::map<std::string, JsonValue, std::less<>>;

// The file, as the main thread and the workers share it. Revisions keep a slow write from undoing a later one.
class StoreFile {
public:
  explicit StoreFile(std::filesystem::path path) : path(std::move(path)) {}

  // No file gives an empty map. A JsonError from the parse also gives one, after the file has been
  // put aside so that the next write does not replace the player's only copy.
  Values Read() const {
    if (!Files::Exists(path)) return {};
    try {
      return Json::Read<Values>(Files::Read(path).value_or(""), JsonMapping::Plain);
    } catch (const JsonError& error) {
      Log::Warning("The preferences in {} are damaged ({}); starting afresh", path.string(), error.what());
      if (const auto kept = Files::KeepAside(path); !kept) Log::Error("{}", kept.error);
      return {};
    }
  }

  // If a worker holding revision 3 gets the lock after Flush has written 5, it returns without
  // touching the file. A failed write leaves writtenRevision as it was, so the same revision can
  // be tried again.
  void Write(const Values& values, std::int64_t revision) {
    const std::scoped_lock lock{mutex};
    if (revision <= writtenRevision || path.empty()) return;
    if (const auto written = Files::Write(path, Json::Write(values, JsonMapping::Plain, JsonLayout::Indented))) {
      writtenRevision = revision;
    } else {
      Log::Error("{}", written.error);
    }
  }

private:
  const std::filesystem::path path;
  std::mutex mutex;
  std::int64_t writtenRevision = 0;
};

struct Store {
  void NoteChange() {
    ++revision;
    // Only the first change of a burst sets the time; later ones do not push it back. Changes at
    // 10.0 and 10.4 both go out with the first Update from 10.5 on.
    if (!writeTime) writeTime = Time::UnscaledNow() + WriteDelay;
  }

  // Must stay above `values`, whose initializer reads through it. The data folder is looked up
  // just once here, so the host has to call Paths::Set before the store is first used.
  std::shared_ptr<StoreFile> file =
      std::make_shared<StoreFile>(Paths::Get().data.empty() ? "" : Paths::Get().data / FileName);
  Values values = file->Read();
  std::int64_t revision = 0;
  std::optional<double> writeTime;
};

// Null for a missing key and for a value of another kind, as As does not convert: an integer is
// not found as a double. The pointer leads into the map, so use it before the next change.
template <class T>
const T* Find(std::string_view key) {
  const Values& values = Global<Store>().values;
  const auto found = values.find(key);
  return found == values.end() ? nullptr : found->second.As<T>();
}

void Set(std::string_view key, JsonValue value) {
  Store& store = Global<Store>();
  // A new key starts out as null, which differs from any integer, float or text and so counts as a
  // change. Storing an equal value again causes no write.
  JsonValue& stored = store.values[std::string{key}];
  if (stored == value) return;
  stored = std::move(value);
  store.NoteChange();
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const auto* value = Find<std::int64_t>(key);
  // A stored 3000000000 does not fit an int and gives the fallback instead of a wrapped number.
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const auto* value = Find<double>(key);
  return value && std::isfinite(static_cast<float>(*value)) ? static_cast<float>(*value) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string{fallback};
}

void SetInt(std::string_view key, int value) {
  Set(key, value);
}

void SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
  Set(key, value);
}

bool HasKey(std::string_view key) {
  return Global<Store>().values.contains(key);
}

void DeleteKey(std::string_view key) {
  Store& store = Global<Store>();
  if (store.values.erase(std::string{key}) > 0) store.NoteChange();
}

void DeleteAll() {
  Store& store = Global<Store>();
  store.values.clear();
  store.NoteChange();
}

void Flush() {
  Store& store = Global<Store>();
  // Clearing the time first keeps the next Update from handing over what is written here.
  store.writeTime.reset();
  store.file->Write(store.values, store.revision);
}

void Update() {
  Store& store = Global<Store>();
  if (!store.writeTime || Time::UnscaledNow() < *store.writeTime) return;
  store.writeTime.reset();
  // The worker gets its own copy of the map, so the main thread can go on changing values, and a
  // share in the file object, which keeps it alive until the write is done.
  RunOnWorker([file = store.file, values = store.values, revision = store.revision] { file->Write(values, revision); });
}

}  // namespace engine::Preferences
