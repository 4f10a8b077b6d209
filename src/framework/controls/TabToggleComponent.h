#pragma once

#include "framework/controls/ToggleWatcher.h"

namespace tesselko {

class MenuController;

// One header of a tab bar. Switching its toggle on opens the tab that has its place among the bar's headers.
class TabToggleComponent : public ToggleWatcher {
public:
  // Shown while this header's tab is the one chosen.
  Handle<Node> selectObj;

  void SelectToggle();
  // Of the first tween component on the node; 0 without one.
  Seconds TweenDuration() const;

protected:
  void Awake() override;
  void OnToggled(bool isOn) override;

private:
  int tabIndex = 0;
  Handle<MenuController> menuController;
};

}  // namespace tesselko
