#pragma once

#include "framework/menu/MenuController.h"

namespace tesselko {

// The canvas of the piece-count chooser and the game.
class GameMenuController : public MenuController {
protected:
  void Awake() override {
    MenuController::Awake();
    Settings::InternalAppSettings::GameplayMenuControllerName() = GetNode().Name();
  }
  // The window may be resized while the canvas is hidden, too.
  void OnEnable() override { PublishRect(); }
  void OnRectChanged() override {
    MenuController::OnRectChanged();
    PublishRect();
  }

private:
  void PublishRect() const { Settings::PuzzleSettings::PuzzlePanelRect() = GetNode().WorldRect(); }
};

}  // namespace tesselko
