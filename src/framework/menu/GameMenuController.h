#pragma once

#include "framework/menu/MenuController.h"

namespace tesselko {

// The canvas of the piece-count chooser and the game.
class GameMenuController : public MenuController {
protected:
  void Awake() override {
    MenuController::Awake();
    Settings::InternalAppSettings::GameplayMenuControllerName() = GetNode().Name();
    Settings::PuzzleSettings::PuzzlePanelRect() = GetNode().WorldRect();
  }
};

}  // namespace tesselko
