#include "ads/RewardedAd.h"

#include "analytics/AnalyticsAttribution.h"
#include "analytics/AppAnalyticHandler.h"

namespace tesselko {

void RewardedAd::Show(const Trackable& owner, std::function<void()> onReward, AdTiming reason, bool isJourney) {
  rewardClick = {owner.GetLife(), std::move(onReward)};
  forJourney = isJourney;
  Trigger(reason);
  if (IsReady()) ShowLoaded();
}

void RewardedAd::SetReadyAction(const Trackable& owner, std::function<void()> action) {
  rewardReadyAction = {owner.GetLife(), std::move(action)};
}

void RewardedAd::OnSetUp(AdEvents& events) {
  events.onRewardReceived.Connect(*this, [this](const std::string&) { payouts.Start(PayReward()); });
}

void RewardedAd::OnLoaded() {
  if (const OwnedAction action = std::exchange(rewardReadyAction, {})) action.run();
}

void RewardedAd::OnDisplayed() {
  Report("show");
  if (forJourney) AppAnalyticHandler::LogEventTravelRewardVideoAdShow(Timing());
  AnalyticsAttribution::TrackEvent(AttributionEventToken::reward_ad_show);
}

// A frame later, when the game has the screen back.
Routine RewardedAd::PayReward() {
  co_await NextFrame();
  // A copy, because the action may ask for the next ad.
  if (const OwnedAction action = rewardClick) {
    action.run();
    Report("rewarded");
  }
}

}  // namespace tesselko
