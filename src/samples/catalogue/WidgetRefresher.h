#pragma once

#include "framework/menu/MenuWidget.h"

namespace tesselko {

// Updates the widgets below its node, hidden ones too, each time the node comes into view.
class WidgetRefresher : public Component {
protected:
  void OnEnable() override {
    for (MenuWidget* widget : GetNode().GetAllInChildren<MenuWidget>()) widget->UpdateWidget();
  }
};

}  // namespace tesselko
