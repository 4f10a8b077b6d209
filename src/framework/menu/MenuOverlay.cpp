/*
 * Opens and closes a single overlay and tells its controller when that affects the back stack.
 * Open and Close change only the overlay itself: its node, tween, input and isOpened. CloseSelf
 * and OnBack go through the nearest MenuController above, which calls Close in turn. Awake has to
 * run first, since it finds the tween that both directions play.
 */
#include "framework/menu/MenuOverlay.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/audio/AudioService.h"
#include "framework/menu/MenuController.h"
#include "framework/menu/MenuWidget.h"
#include "framework/tween/TweenBase.h"

namespace tesselko {

void MenuOverlay::Awake() {
  tween = GetNode().Get<TweenBase>();
  if (tween) tween->HideNodeWhenBack(GetNode());
  for (MenuWidget* widget : GetNode().GetAllInChildren<MenuWidget>()) {
    if (widget->GetNode().IsActiveInHierarchy()) widgets.emplace_back(widget);
  }
}

// A default overlay is marked open without a call to Open, so no tween plays and it has no data. A
// later Open then only stores its data.
void MenuOverlay::Start() {
  if (!isDefault) return;
  if (MenuController* controller = GetMenuController()) controller->SetCurrentOverlay(*this);
  isOpened = true;
}

void MenuOverlay::Open(AnyOpenData openData) {
  // Stored before the test, so that an overlay that is already open still gets the new data.
  mOpenData = std::move(openData);
  if (std::exchange(isOpened, true)) return;
  // The node is made active before the tween plays on it.
  GetNode().SetActive(true);
  if (tween) tween->PlayForward(true);
  SetInteractable(true);
  SetBlockRaycasts(true);
}

void MenuOverlay::Close(bool animate) {
  isOpened = false;
  if (!tween) {
    GetNode().SetActive(false);
  } else if (animate) {
    // The node stays active while this plays; the tween hides it at the end, as Awake asked.
    tween->PlayBackward(true);
  } else {
    // An opening that is still under way would otherwise bring the closed overlay back into view.
    if (!tween->IsBackward()) tween->StopTween(false);
    tween->AtProgress(0, PlaybackDirection::FORWARD);
  }
  SetInteractable(false);
  SetBlockRaycasts(false);
}

void MenuOverlay::CloseSelf(bool goBack, bool animate) {
  MenuController* controller = GetMenuController();
  if (controller && goBack && IsCurrent()) {
    controller->GoBack(animate);
    // GoBack has done the closing and the stack by now, so the lines below must not run as well.
    return;
  }
  Close(animate);
  if (controller) controller->RemoveFromStack(*this);
}

void MenuOverlay::OnBack() {
  PlaySfx(onBackSfx);
  if (MenuController* controller = GetMenuController()) controller->GoBack(true);
}

// Blocking raycasts while not interactable stops touches here, so they do not reach what lies
// behind. Without a CanvasGroup neither call has an effect.
void MenuOverlay::BlockInput() {
  SetInteractable(false);
  SetBlockRaycasts(true);
}

bool MenuOverlay::IsCurrent() const {
  const MenuController* controller = GetMenuController();
  return controller && controller->CurrentOverlay() == this;
}

MenuController* MenuOverlay::GetMenuController() const {
  return GetNode().GetInParents<MenuController>();
}

// Without a CanvasGroup, an overlay counts as interactable while its node is active in the
// hierarchy.
bool MenuOverlay::Interactable() const {
  const auto* group = GetNode().Get<CanvasGroup>();
  return group ? group->Interactable() : GetNode().IsActiveInHierarchy();
}

void MenuOverlay::SetInteractable(bool value) {
  if (auto* group = GetNode().Get<CanvasGroup>()) group->SetInteractable(value);
}

void MenuOverlay::SetBlockRaycasts(bool value) {
  if (auto* group = GetNode().Get<CanvasGroup>()) group->SetBlocksRaycasts(value);
}

}  // namespace tesselko
