/*
 * Keeps the displayed star count in step with the save data, and answers a tap with the video
 * offer or, when no ad is ready, a toast.
 */
#include "screens/home/GemGroupItem.h"

#include "ads/AdMediationWrapper.h"
#include "engine/ui/Button.h"
#include "framework/localization/Localize.h"
#include "framework/menu/MenuController.h"
#include "framework/messaging/MessageBus.h"
#include "framework/popups/ToastPopup.h"
#include "saves/SaveAppService.h"
#include "screens/rewards/GetADPopup.h"

namespace tesselko {

void GemGroupItem::RefrashGemCount() {
  txtDiamand->SetText(std::to_string(SaveAppService::GetDiamand()));
}

void GemGroupItem::Awake() {
  GetNode().GetOrAdd<Button>().onClick.Connect(*this, &GemGroupItem::OnClickButton);
  // The handler reads the saved count afresh, so the balance must be saved before this message is
  // sent.
  MessageBus::Subscribe(GameMessage::CoinsChanged, *this, &GemGroupItem::RefrashGemCount);
}

void GemGroupItem::OnClickButton() {
  auto* ads = AdMediationWrapper::Instance();
  // The wrapper may be null, which counts as no ad.
  if (ads && ads->IsRewardedAdReady()) {
    MenuController::ShowPopup<GetADPopup>(GetADOpenData{});
  } else {
    ShowToast(Localize("Ad not ready"));
  }
}

}  // namespace tesselko
