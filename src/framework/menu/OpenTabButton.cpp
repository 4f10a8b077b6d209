/*
 * Pairs a button with a tab by position and keeps its look in step with that tab. A click only
 * asks the current tab to open another; the button's tween and OnStateChanged follow from the
 * tab's own signal, so they also react when the tab changes by other means.
 */
#include "framework/menu/OpenTabButton.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "framework/menu/MenuController.h"
#include "framework/menu/TabOverlay.h"
#include "framework/tween/TweenBase.h"

namespace tesselko {

void OpenTabButton::Awake() {
  const auto buttons = GetNode().Parent()->GetAllInChildren<OpenTabButton>();
  tabIndex = static_cast<int>(std::ranges::find(buttons, this) - buttons.begin());
  stateTween = GetNode().Get<TweenBase>();
  menuController = GetNode().GetInParents<MenuController>();
  GetNode().GetOrAdd<Button>().onClick.Connect(*this, &OpenTabButton::OnClick);
  // The third button has index 2 and takes the third TabOverlay. With fewer tabs than buttons,
  // at() throws std::out_of_range.
  TabOverlay& targetTab = *menuController->GetOverlays<TabOverlay>().at(tabIndex);
  targetTab.OnStateChanged.Connect(*this, &OpenTabButton::OnTabStateChanged);
}

Seconds OpenTabButton::TweenDuration() const {
  return stateTween ? stateTween->playbackTime : 0;
}

void OpenTabButton::OnClick() {
  // A click does nothing while the current overlay is not a tab.
  if (auto* tab = dynamic_cast<TabOverlay*>(menuController->CurrentOverlay())) tab->OpenTabIndex(tabIndex);
}

void OpenTabButton::OnTabStateChanged(bool state) {
  if (stateTween) state ? stateTween->PlayForward(false) : stateTween->PlayBackward(false);
  OnStateChanged.Emit(*this, state);
}

}  // namespace tesselko
