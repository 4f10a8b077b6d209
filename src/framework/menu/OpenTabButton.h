#pragma once

#include "Tesselko.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace tesselko {

class MenuController;
class TweenBase;

// Beside a Button: opens the tab that has the same place among the tabs as this has among its siblings. The first
// tween on its node is its selected look.
class OpenTabButton : public Component {
public:
  int TabIndex() const { return tabIndex; }
  Seconds TweenDuration() const;

  // After its tab has opened (true) or closed.
  Signal<OpenTabButton&, bool> OnStateChanged;

protected:
  void Awake() override;

private:
  void OnClick();
  void OnTabStateChanged(bool state);

  Handle<MenuController> menuController;
  Handle<TweenBase> stateTween;
  int tabIndex = 0;
};

}  // namespace tesselko
