/*
 * Passes ad events on to the rest of the game: revenue goes to analytics, the revenue tracker and
 * attribution in turn, and frame-rate sampling is paused around ad work. The ad formats call it
 * from service callbacks, so standard exceptions raised while revenue is reported stop here.
 */
#include "ads/AdReports.h"

#include "analytics/AdRevenueTracker.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "framework/quality/DeviceQualityManager.h"
#include "saves/AppDomainFlags.h"
#include "services/Deployment.h"
#include "services/analytics/AnalyticsService.h"
#include "services/attribution/AttributionService.h"

namespace tesselko::AdReports {
namespace {

constexpr Seconds DisturbanceTime = 3;

// The three receivers are served in order, and a throw from one skips those after it.
void SendRevenue(const AdImpression& impression) {
  const AdDeployment& ads = Deployment::Current().ads;
  // Only the analytics event depends on this flag. Revenue that arrives earlier still reaches the
  // tracker and attribution.
  if (AppDomainFlags::Get().IsAppServicesInitialized) {
    Locate<AnalyticsService>().LogEvent("ad_impression", {{"ad_platform", ads.platformName},
                                                          {"ad_source", impression.networkName},
                                                          {"ad_unit_name", impression.adUnit},
                                                          {"ad_format", impression.format},
                                                          {"value", impression.revenueUsd},
                                                          {"currency", "USD"}});
  }
  AdRevenueTracker::HandleAdRevenue(impression.revenueUsd, ads.platformName, ToUpper(impression.format), "",
                                    impression.networkPlacement, impression.creativeId);
  Locate<AttributionService>().TrackAdRevenue({.source = ads.revenueSource,
                                               .revenue = {impression.revenueUsd, "USD"},
                                               .network = impression.networkName,
                                               .adUnit = impression.adUnit,
                                               .placement = impression.placement});
}

}  // namespace

void Revenue(const AdImpression& impression) {
  try {
    SendRevenue(impression);
  } catch (const std::exception&) {
    // Dropped on purpose.
  }
}

void FrameRateDisturbed() {
  // Covers the 3 seconds after a load or a closed ad, whose slow frames could otherwise be taken
  // for a weak device.
  DeviceQualityManager::SuppressRuntimeSampling(DisturbanceTime);
}

}  // namespace tesselko::AdReports
