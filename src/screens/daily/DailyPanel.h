#pragma once

#include "framework/menu/TabOverlay.h"

namespace tesselko {

class DailyTreeScrollView;

// The tab of the daily pictures.
class DailyPanel : public TabOverlay {
public:
  Handle<DailyTreeScrollView> dailyTreeScrollView;

protected:
  void Start() override;
  void OnEnable() override;
};

// Fills a node that covers the screen above the tab bar.
void BuildDailyPanel(Node& node);

}  // namespace tesselko
