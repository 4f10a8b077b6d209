#pragma once

#include <string>

#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/popups/PopupMenu.h"

namespace tesselko {

struct ToastPopupOpenData : MenuOverlayOpenData {
  // Already localised.
  std::string content;
  // Before the fade begins.
  Seconds showTime = 2;
};

// A short message that fades away by itself. A second one replaces the first. It leaves the popup beneath it as it
// is: open, current, taking touches and with its close button.
class ToastPopup : public PopupMenu {
public:
  ToastPopup() { isPassing = true; }

  // While it is shown, toasts keep above its top edge. The game's tray is one: its toasts are often about its pieces,
  // and it may have one row or two. A later call replaces the earlier.
  static void KeepAbove(Node& floor);

  void Open(AnyOpenData openData) override;
  void Close(bool animate) override;

  Handle<Text> txtContent;
  // What the timer fades.
  Handle<CanvasGroup> bubble;
  // The bubble's middle rests on it, this high above the bottom unless that is too low for the floor.
  Handle<Node> row;
  float heightAboveBottom = 0;

private:
  void TakeCloseButton() override {}
  void PlaceAboveFloor();

  inline static Handle<Node> floor;

  Sequence sequence;
};

void BuildToastPopup(Node& node);

// Does nothing in a scene without a popup canvas.
void ShowToast(std::string content, Seconds showTime = ToastPopupOpenData{}.showTime);

}  // namespace tesselko
