#pragma once

#include "engine/ui/Button.h"
#include "framework/menu/MenuController.h"

namespace tesselko {

// The canvas of popups and toasts. It is never switched to: it lies over whichever canvas is active.
class PopupMenuController : public MenuController {
public:
  // Shared by all popups. The first tween on its node shows and hides it.
  Handle<Button> closeButton;
  // The popup that opened last, whose button it now is.
  Handle<MenuOverlay> closeButtonOwner;

protected:
  void Awake() override {
    MenuController::Awake();
    Settings::InternalAppSettings::PopupMenuControllerName() = GetNode().Name();
    // It is never the active canvas, yet its popups must be answered.
    SetTakesInput(true);
  }
};

}  // namespace tesselko
