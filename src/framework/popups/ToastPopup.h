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

  void Open(AnyOpenData openData) override;
  void Close(bool animate) override;

  Handle<Text> txtContent;
  // What the timer fades.
  Handle<CanvasGroup> bubble;

private:
  void TakeCloseButton() override {}

  Sequence sequence;
};

void BuildToastPopup(Node& node);

// Does nothing in a scene without a popup canvas.
void ShowToast(std::string content, Seconds showTime = ToastPopupOpenData{}.showTime);

}  // namespace tesselko
