#pragma once

#include "framework/menu/MenuController.h"

namespace tesselko {

// The canvas of the home tabs.
class MainMenuController : public MenuController {
public:
  // Shown when the canvas wakes.
  Handle<Node> screenMask;

protected:
  void Awake() override {
    MenuController::Awake();
    Settings::InternalAppSettings::MainMenuControllerName() = GetNode().Name();
    if (screenMask) screenMask->SetActive(true);
  }
};

}  // namespace tesselko
