/*
 * Brings a popup to the front as it opens and hands it the shared close button, recording the new
 * owner in the controller. Closing and placing the button go through OwnCloseButton, so a popup
 * that has lost it to a later one leaves it alone.
 */
#include "framework/popups/PopupMenu.h"

#include "framework/menu/PopupMenuController.h"
#include "framework/tween/TweenBase.h"

namespace tesselko {

void PopupMenu::Open(AnyOpenData openData) {
  if (!IsOpened()) GetNode().SetAsLastSibling();
  MenuOverlay::Open(std::move(openData));
  TakeCloseButton();
}

// A queued popup opens just before the one before it closes, and must not lose the button to that.
void PopupMenu::Close(bool animate) {
  MenuOverlay::Close(animate);
  const Node* button = OwnCloseButton();
  if (!button) return;
  // Disabled at once, so that it takes no second press while its tween plays backward.
  button->Get<Button>()->SetInteractable(false);
  if (auto* closeTween = button->Get<TweenBase>()) closeTween->PlayBackward(true);
}

void PopupMenu::OnClickCloseButton() {
  if (MenuController* controller = GetMenuController()) controller->CloseOverlay(this, true);
}

void PopupMenu::TakeCloseButton() {
  auto* controller = GetNode().GetInParents<PopupMenuController>();
  // On a canvas of another kind, or one without a button, the popup opens all the same.
  if (!controller || !controller->closeButton) return;
  // Set even when this popup hides the button, so that the previous owner can no longer move or
  // close it.
  controller->closeButtonOwner = this;

  Button& button = *controller->closeButton;
  // Without this, a press would still reach the popup that had the button before.
  button.onClick.DisconnectAll();
  if (mEnableCloseButton) button.onClick.Connect(*this, &PopupMenu::OnClickCloseButton);
  button.SetInteractable(true);
  button.GetNode().SetActive(mEnableCloseButton);

  auto* closeTween = button.GetNode().Get<TweenBase>();
  if (!closeTween) return;
  closeTween->onProgress.DisconnectAll();
  closeTween->HideNodeWhenBack(button.GetNode());
  closeTween->PlayForward(false);
}

void PopupMenu::PreRender() {
  // The position is set on each call, so the button follows an anchor that moves.
  if (Node* button = OwnCloseButton(); button && closeButtonAnchor) button->SetPosition(closeButtonAnchor->Position());
}

Node* PopupMenu::OwnCloseButton() const {
  const auto* controller = GetNode().GetInParents<PopupMenuController>();
  const bool owns = controller && controller->closeButton && controller->closeButtonOwner == this;
  return owns ? &controller->closeButton->GetNode() : nullptr;
}

}  // namespace tesselko
