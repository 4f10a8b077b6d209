/*
 * Runs the offer from TryShowAd to Finish, where both the countdown and the rewarded video end up.
 * Another TryShowAd replaces the listener and starts the countdown afresh.
 */
#include "screens/game/tools/GetTipsAdItem.h"

#include "ads/AdMediationWrapper.h"
#include "analytics/AppAnalyticHandler.h"
#include "engine/core/Log.h"

namespace tesselko {

void GetTipsAdItem::TryShowAd(const Trackable& owner, std::function<void(bool)> action) {
  if (!action) return Log::Error("GetTipsAdItem: Action is null");
  getAdAction.DisconnectAll();
  getAdAction.Connect(owner, std::move(action));
  OnShow();
}

void GetTipsAdItem::OnShow() {
  GetNode().SetActive(true);
  ResetCountdown(totalShowTime);
  AppAnalyticHandler::LogEventWithObject(AppAnalyticEventName::reward_ad_entry_show,
                                         JigsawADLogData::For(AdTiming::hint_2));
}

void GetTipsAdItem::ResetCountdown(Seconds total) {
  totalShowTime = total;
  showTimer = 0;
  progressBorderImage->SetFillAmount(1);
}

void GetTipsAdItem::Update() {
  // Tested before the division, so a total of 0 ends the offer without dividing by it. At 7.5 of
  // 15 seconds the ring is half full.
  if (showTimer >= totalShowTime) return Finish(false);
  showTimer += Time::Delta();
  progressBorderImage->SetFillAmount(1 - showTimer / totalShowTime);
}

void GetTipsAdItem::OnAdButtonClicked() {
  // Without an ad wrapper a tap does nothing and the countdown goes on.
  if (auto* ads = AdMediationWrapper::Instance()) {
    ads->ShowRewardedAd(*this, [this] { Finish(true); }, AdTiming::hint_2, /*isJourney=*/false);
  }
}

void GetTipsAdItem::Finish(bool earned) {
  getAdAction.Emit(earned);
  OnHide();
}

}  // namespace tesselko
