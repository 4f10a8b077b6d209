/*
 * Keeps the changeable settings in one global struct and returns references into it, so an
 * assignment through an accessor is seen by every later call. Values are neither checked nor
 * saved.
 */
#include "saves/Settings.h"

#include "engine/core/Global.h"

namespace tesselko::Settings {
namespace {

// These initial values hold until something assigns through an accessor.
struct Variables {
  int puzzlePiecePixelResolution = 336;
  Vec2Int maxMaskTextureSize{4096, 4096};
  Rect puzzlePanelRect;
  std::string mainMenuControllerName = "MainMenuCanvas";
  std::string subViewControllerName = "SubViewMenuCanvas";
  std::string gameplayMenuControllerName = "GameplayCanvas";
  std::string popupMenuControllerName = "PopupMenuCanvas";
};

}  // namespace

// Call this anew or bind the result to a reference: an int copied from it keeps the number of that
// moment.
int& PuzzleSettings::PuzzlePiecePixelResolution() {
  return Global<Variables>().puzzlePiecePixelResolution;
}

Vec2Int& PuzzleSettings::MaxMaskTextureSize() {
  return Global<Variables>().maxMaskTextureSize;
}

Rect& PuzzleSettings::PuzzlePanelRect() {
  return Global<Variables>().puzzlePanelRect;
}

// Reads "MainMenuCanvas" until a controller stores its own node's name.
std::string& InternalAppSettings::MainMenuControllerName() {
  return Global<Variables>().mainMenuControllerName;
}

std::string& InternalAppSettings::SubViewControllerName() {
  return Global<Variables>().subViewControllerName;
}

std::string& InternalAppSettings::GameplayMenuControllerName() {
  return Global<Variables>().gameplayMenuControllerName;
}

std::string& InternalAppSettings::PopupMenuControllerName() {
  return Global<Variables>().popupMenuControllerName;
}

}  // namespace tesselko::Settings
