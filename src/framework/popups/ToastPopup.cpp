/*
 * Shows a message for a set time, fades its bubble out and then closes, all driven by one
 * sequence. Opening again or closing kills the running sequence, so an old timer can't close a
 * newer toast. The bubble is raised when a floor node would get in its way.
 */
#include "framework/popups/ToastPopup.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/Layout.h"
#include "framework/menu/MenuController.h"

namespace tesselko {
namespace {

constexpr Seconds FadeTime = 1;
// Between the floor and the bubble, in canvas units.
constexpr float FloorGap = 24;

}  // namespace

void ToastPopup::Open(AnyOpenData openData) {
  // Passed on as a copy, since it is read again below.
  PopupMenu::Open(openData);
  const auto toast = openData.As<ToastPopupOpenData>();
  if (!toast) {
    Log::Error("ToastPopup Open openData is null");
    Close(true);
    return;
  }
  // The base class brings a popup to the front only if it was closed, and this toast may still be
  // open.
  GetNode().SetAsLastSibling();
  txtContent->SetText(toast->content);
  PlaceAboveFloor();
  sequence.Kill();
  // A fade that was cut short leaves the bubble partly transparent.
  bubble->SetAlpha(1);
  sequence = Sequence{*this};
  sequence.AppendInterval(toast->showTime).Append(Fade(*bubble, 0, FadeTime));
  sequence.OnComplete(*this, [this] { Close(true); });
}

void ToastPopup::Close(bool animate) {
  sequence.Kill();
  PopupMenu::Close(animate);
}

void ToastPopup::KeepAbove(Node& node) {
  floor = node;
}

void ToastPopup::PlaceAboveFloor() {
  float height = heightAboveBottom;
  if (floor && floor->IsActiveInHierarchy()) {
    // The bubble's height follows its text.
    Layout::Rebuild(*row);
    const Node& self = GetNode();
    const float floorTop = self.ToLocal(floor->WorldRect().Max()).y - self.LocalRect().y;
    // The row marks the bubble's middle, hence half its height. A floor top at 600 and a bubble
    // 100 high give 600 + 24 + 50 = 674, which wins over a default of 590.
    height = std::max(height, floorTop + FloorGap + bubble->GetNode().Size().y / 2);
  }
  row->SetAnchoredPosition({row->AnchoredPosition().x, height});
}

void ShowToast(std::string content, Seconds showTime) {
  MenuController::ShowPopup<ToastPopup>(ToastPopupOpenData{.content = std::move(content), .showTime = showTime});
}

}  // namespace tesselko
