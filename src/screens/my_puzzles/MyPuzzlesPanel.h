#pragma once

#include "framework/menu/TabOverlay.h"

namespace tesselko {

class MyPuzzlesScrollView;

// The tab with the player's history, and the way to the settings and the postcard album.
class MyPuzzlesPanel : public TabOverlay {
public:
  void Open(AnyOpenData openData) override;

  void OnClickedSettingsButton();
  void OnAwardPanelBtnClick();
  // The buttons of the empty lists, which both lead to the home tab.
  void OnClickStartPuzzle();
  void OnClickGetCollections() { OnClickStartPuzzle(); }

  Handle<MyPuzzlesScrollView> scrollView;

protected:
  void Start() override;
};

// Fills a node that covers the screen above the tab bar.
void BuildMyPuzzlesPanel(Node& node);

}  // namespace tesselko
