/*
 * Works out where an application keeps its files and how dense its screen is. A given dataDir
 * holds the cache and pictures too; otherwise the folders come from HOME and the XDG settings,
 * with defaults below home.
 */
#include "engine/platform/HostOptions.h"

#include <cstdlib>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A screen 1920 pixels high comes out at 420 dpi, one 1280 high at 280.
constexpr float PhoneHeightInches = 1920.0f / 420.0f;

// XDG asks for relative paths to be ignored.
fs::path FolderFromEnvironment(const char* variable, const fs::path& fallback) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? fs::path{value} : fallback;
}

fs::path PicturesFolder(const fs::path& home) {
  constexpr std::string_view Entry = "XDG_PICTURES_DIR=\"";
  const fs::path list = FolderFromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs";
  for (const std::string& line : Split(Files::Read(list).value_or(""), '\n')) {
    // Commented-out lines start with # and fail the first test. XDG_PICTURES_DIR="$HOME/Bilder"
    // loses its 18 leading characters and the last quote, then $HOME is filled in.
    if (!line.starts_with(Entry) || !line.ends_with('"')) continue;
    return ReplaceAll(line.substr(Entry.size(), line.size() - Entry.size() - 1), "$HOME", home.string());
  }
  return home / "Pictures";
}

}  // namespace

AppPaths HostOptions::ResolvePaths() const {
  if (!dataDir.empty()) {
    const fs::path root = fs::absolute(dataDir);
    return {.data = root, .cache = root / "cache", .pictures = root / "Pictures"};
  }
  const fs::path home = FolderFromEnvironment("HOME", fs::current_path());
  return {.data = FolderFromEnvironment("XDG_DATA_HOME", home / ".local/share") / ToLower(name),
          .cache = FolderFromEnvironment("XDG_CACHE_HOME", home / ".cache") / ToLower(name),
          .pictures = PicturesFolder(home)};
}

float HostOptions::DpiFor(Vec2Int screenSize) const {
  return dpi.value_or(static_cast<float>(screenSize.y) / PhoneHeightInches);
}

}  // namespace engine
