/*
 * Ties a header to its tab by position. Awake finds the header's index among those of the bar, and
 * the menu controller above the bar; switching the toggle on then opens the tab of that index in
 * the controller's current overlay.
 */
#include "framework/controls/TabToggleComponent.h"

#include <algorithm>

#include "framework/menu/MenuController.h"
#include "framework/menu/TabOverlay.h"
#include "framework/tween/TweenBase.h"

namespace tesselko {

void TabToggleComponent::SelectToggle() {
  if (auto* toggle = GetNode().Get<Toggle>()) toggle->SetIsOn(true);
}

Seconds TabToggleComponent::TweenDuration() const {
  const auto* stateTween = GetNode().Get<TweenBase>();
  return stateTween ? stateTween->playbackTime : 0;
}

void TabToggleComponent::Awake() {
  const Node& bar = *GetNode().Parent();
  const auto headers = bar.GetAllInChildren<TabToggleComponent>();
  tabIndex = static_cast<int>(std::ranges::find(headers, this) - headers.begin());
  if (bar.Parent()) menuController = bar.Parent()->GetInParents<MenuController>();
  // Connects last, so that the index and the controller are set before the first toggle arrives.
  ToggleWatcher::Awake();
}

void TabToggleComponent::OnToggled(bool isOn) {
  if (isOn) {
    auto* tab = menuController ? dynamic_cast<TabOverlay*>(menuController->CurrentOverlay()) : nullptr;
    // Without a tab overlay the header is not marked as chosen either.
    if (!tab) return;
    tab->OpenTabIndex(tabIndex);
  }
  if (selectObj) selectObj->SetActive(isOn);
}

}  // namespace tesselko
