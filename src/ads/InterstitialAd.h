#pragma once

#include "ads/FullScreenAd.h"

namespace tesselko {

class InterstitialAd final : public FullScreenAd {
public:
  InterstitialAd() : FullScreenAd({AdFormat::Interstitial, "Interstitial", "interstitial_ad"}) {}

  // True when an ad was ready and has been asked to show.
  bool Show(AdTiming reason, bool isJourney);
  // With no trigger event, and without becoming pending.
  void ShowUnannounced() const;

  // From a successful Show until the service says how it went.
  bool IsDisplayPending() const { return displayPending; }
  void GiveUpOnDisplay() { displayPending = false; }

private:
  void OnDisplayed() override;
  void OnDisplayFailed() override { displayPending = false; }
  void OnHidden() override;
  bool FollowsShowingsOf(const std::string& adUnit) const override { return adUnit == Unit(); }

  bool displayPending = false;
  bool forJourney = false;
};

}  // namespace tesselko
