/*
 * Opens and closes tabs, tells listeners of each change, and works out the sides that two tabs
 * slide to and from. A switch gives both tabs their away side before it closes the current one and
 * opens the target, so that the slides start with the right end points.
 */
#include "framework/menu/TabOverlay.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/menu/MenuController.h"
#include "framework/tween/PositionTween.h"

namespace tesselko {

void TabOverlay::Start() {
  MenuOverlay::Start();
  if (isDefault) OnStateChanged.Emit(true);
}

void TabOverlay::Open(AnyOpenData openData) {
  // Asked before the base class runs, so opening a tab that is already open emits nothing.
  if (!IsOpened()) OnStateChanged.Emit(true);
  MenuOverlay::Open(std::move(openData));
}

void TabOverlay::Close(bool animate) {
  if (IsOpened()) OnStateChanged.Emit(false);
  MenuOverlay::Close(animate);
}

int TabOverlay::TabIndex() const {
  MenuController* controller = GetMenuController();
  if (!controller) return -1;
  const auto tabs = controller->GetOverlays<TabOverlay>();
  return static_cast<int>(std::ranges::find(tabs, this) - tabs.begin());
}

void TabOverlay::OpenTabIndex(int targetTabIndex) {
  if (!IsCurrent()) return;
  MenuController& controller = *GetMenuController();
  const auto tabs = controller.GetOverlays<TabOverlay>();
  if (tabs.empty()) {
    Log::Error("No tabs found to open.");
    return;
  }
  if (targetTabIndex < 0 || targetTabIndex >= std::ssize(tabs)) {
    Log::Error("Tab index {} is out of range.", targetTabIndex);
    return;
  }
  TabOverlay* target = tabs[targetTabIndex];
  if (target == this) return;

  // From tab 0 to tab 2 this is 1: the target comes in from the right, and this tab leaves to the
  // left.
  const float targetSide = targetTabIndex > TabIndex() ? 1 : -1;
  SetAwaySide(-targetSide);
  target->SetAwaySide(targetSide);
  CloseSelf(true, true);
  controller.OpenOverlay(target);
}

void TabOverlay::SetAwaySide(float side) {
  auto* slide = GetNode().Get<PositionTween>();
  if (!slide) return;
  // With a width of 1080 and side -1, the away place is x = -1080.
  slide->from = {side * GetNode().Size().x, 0};
  slide->to = {};
}

}  // namespace tesselko
