#pragma once

#include "ads/AdMediationWrapper.h"
#include "analytics/ReportingTest.h"
#include "services/ads/LocalAdMediation.h"
#include "services/consent/LocalConsent.h"

namespace tesselko {

// The wrapper on the stand-ins, in a later launch of the first day: no grace and no newcomer protection.
class AdsTest : public ReportingTest {
protected:
  static constexpr Seconds PreparationTime = 17;

  void OnLaunch() override {
    ReportingTest::OnLaunch();
    AppDomainFlags::Get().IsFirstOpenApp = false;
    AppDomainFlags::Get().IsFirstDay = true;
    Scenes::Root().AddChild("Ads").Add<AdMediationWrapper>();
  }

  static AdMediationWrapper& Ads() { return *AdMediationWrapper::Instance(); }
  static LocalAdMediation& Service() { return dynamic_cast<LocalAdMediation&>(Locate<AdMediation>()); }
  static LocalConsent& Consent() { return dynamic_cast<LocalConsent&>(Locate<ConsentService>()); }
  static const AdUnits& Units() { return Deployment::Current().ads.android; }

  static bool IsAdOnScreen() { return FindActive("PlaceholderAd") != nullptr; }
  static bool IsBannerOnScreen() { return FindActive("PlaceholderBanner") != nullptr; }

  // Runs until every format is loaded, and forgets what was reported on the way.
  void Prepare() {
    RunFor(PreparationTime);
    TakeEvents();
    TakeAttributions();
  }

  void CloseAd() {
    TapText("Close");
    RunFrames(3);
  }

  // Without those about revenue and loading.
  static Lines TakeShowEvents() {
    Lines events = TakeEvents();
    std::erase_if(events, [](const std::string& event) {
      return event.starts_with("ad_") || event.find("_preload") != std::string::npos;
    });
    return events;
  }

  // Real time taken by the wait before a game.
  double TimeGameEntry() {
    const double start = Time::UnscaledNow();
    Await(Ads().WaitForGameplayAds(true, false));
    return Time::UnscaledNow() - start;
  }
};

}  // namespace tesselko
