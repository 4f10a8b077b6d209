#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/io/Paths.h"

namespace engine {

// What every host is told at launch.
struct HostOptions {
  // The window's title, and in lower case the name of the application's folders.
  std::string name = "Application";
  // Holds everything the application writes. Empty means the user's XDG folders.
  std::filesystem::path dataDir;
  // In pixels. None leaves it to the host.
  std::optional<Vec2Int> size;
  // None gives the screen the height of a phone's, whatever its pixels.
  std::optional<float> dpi;

  AppPaths ResolvePaths() const;
  float DpiFor(Vec2Int screenSize) const;
};

}  // namespace engine
