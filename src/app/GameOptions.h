#pragma once

#include <filesystem>
#include <string>

namespace tesselko {

// What a launch may change about the game itself.
struct GameOptions {
  // Takes the place of the settings' content address.
  std::string contentUrl;
  // Merged over the settings that ship with the game.
  std::filesystem::path settingsFile;
  // The scene to open in place of the start-up screen.
  std::string scene;
};

}  // namespace tesselko
