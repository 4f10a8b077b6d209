#pragma once

#include "engine/core/Signal.h"
#include "framework/menu/MenuOverlay.h"

namespace tesselko {

// One of a row of overlays on the same controller that slide into each other. A PositionTween on its node does the
// sliding, and takes the anchored position (0, 0) for the tab's place.
class TabOverlay : public MenuOverlay {
public:
  void Open(AnyOpenData openData) override;
  void Close(bool animate) override;
  // There is nothing behind a tab.
  void OnBack() override {}

  // Its place among its controller's tabs; -1 without a controller.
  int TabIndex() const;
  // Slides over to another tab. Only the current tab does.
  void OpenTabIndex(int targetTabIndex);

  // True as it opens, false as it closes.
  Signal<bool> OnStateChanged;

protected:
  TabOverlay() = default;
  void Start() override;

private:
  // `side` is -1 for the left and 1 for the right.
  void SetAwaySide(float side);
};

}  // namespace tesselko
