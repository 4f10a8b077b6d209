#pragma once

#include "framework/menu/MenuController.h"

namespace tesselko {

// The canvas of the pages that open from the home tabs.
class SubViewController : public MenuController {
protected:
  void Awake() override {
    MenuController::Awake();
    Settings::InternalAppSettings::SubViewControllerName() = GetNode().Name();
  }
};

}  // namespace tesselko
