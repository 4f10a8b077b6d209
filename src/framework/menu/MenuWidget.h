#pragma once

#include "framework/menu/MenuOverlay.h"

namespace tesselko {

// Base of the components that belong to an overlay.
class MenuWidget : public Component {
public:
  // The nearest one above it when it woke.
  MenuOverlay* GetMenuOverlay() const { return menuOverlay; }

  virtual void UpdateWidget() {}  // For a widget that can be asked to show its state anew.

protected:
  void Awake() override { menuOverlay = GetNode().GetInParents<MenuOverlay>(); }

private:
  Handle<MenuOverlay> menuOverlay;
};

}  // namespace tesselko
