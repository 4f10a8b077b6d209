#include "framework/popups/ToastPopup.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/menu/MenuController.h"

namespace tesselko {
namespace {

constexpr Seconds FadeTime = 1;

}  // namespace

void ToastPopup::Open(AnyOpenData openData) {
  PopupMenu::Open(openData);
  const auto toast = openData.As<ToastPopupOpenData>();
  if (!toast) {
    Log::Error("ToastPopup Open openData is null");
    Close(true);
    return;
  }
  GetNode().SetAsLastSibling();
  txtContent->SetText(toast->content);
  sequence.Kill();
  bubble->SetAlpha(1);
  sequence = Sequence{*this};
  sequence.AppendInterval(toast->showTime).Append(Fade(*bubble, 0, FadeTime));
  sequence.OnComplete(*this, [this] { Close(true); });
}

void ToastPopup::Close(bool animate) {
  sequence.Kill();
  PopupMenu::Close(animate);
}

void ShowToast(std::string content, Seconds showTime) {
  MenuController::ShowPopup<ToastPopup>(ToastPopupOpenData{.content = std::move(content), .showTime = showTime});
}

}  // namespace tesselko
