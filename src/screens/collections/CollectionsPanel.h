#pragma once

#include "framework/menu/TabOverlay.h"

namespace tesselko {

// The collections tab.
class CollectionsPanel : public TabOverlay {
protected:
  void Start() override;
};

// Fills a node that covers the screen above the tab bar.
void BuildCollectionsPanel(Node& node);

}  // namespace tesselko
