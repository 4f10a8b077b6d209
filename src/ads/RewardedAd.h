/*
 * Keeps the reward callback and the ready callback of a rewarded ad each beside the life of its
 * owner, and overrides the steps of FullScreenAd to act on them.
 */
#pragma once

#include <functional>

#include "ads/FullScreenAd.h"

namespace tesselko {

class RewardedAd final : public FullScreenAd {
public:
  RewardedAd() : FullScreenAd({AdFormat::Rewarded, "Rewarded", "reward_ad"}) {}

  void Show(const Trackable& owner, std::function<void()> onReward, AdTiming reason, bool isJourney);
  void SetReadyAction(const Trackable& owner, std::function<void()> action);

private:
  struct OwnedAction {
    Life owner;
    std::function<void()> run;

    // False once the owner is gone, so a callback that may refer to it is not run.
    explicit operator bool() const { return run && owner.IsAlive(); }
  };

  void OnSetUp(AdEvents& events) override;
  void OnLoaded() override;
  void OnDisplayed() override;
  Routine PayReward();

  OwnedAction rewardClick;
  OwnedAction rewardReadyAction;
  bool forJourney = false;
  TaskScope payouts;
};

}  // namespace tesselko
