/*
 * Starts a rewarded video on a tap and closes at once, so the payment sits in a callback that
 * captures nothing of the popup. Without an ad wrapper it just closes.
 */
#include "screens/rewards/GetADPopup.h"

#include "ads/AdMediationWrapper.h"
#include "framework/messaging/MessageBus.h"
#include "saves/SaveAppService.h"

namespace tesselko {

void GetADPopup::Awake() {
  PopupMenu::Awake();
  wacthAdButton->onClick.Connect(*this, &GetADPopup::OnClickWatchAd);
}

void GetADPopup::OnClickWatchAd() {
  if (auto* ads = AdMediationWrapper::Instance()) {
    const auto pay = [] {
      SaveAppService::DespiteFailedWrite([] { SaveAppService::AddDiamand(FreeStars); });
      MessageBus::Publish(GameMessage::CoinsChanged);
    };
    ads->ShowRewardedAd(*this, pay, AdTiming::home_free_diamonds, false);
  }
  OnClickCloseButton();
}

}  // namespace tesselko
