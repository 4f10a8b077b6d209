/*
 * Registers one local implementation for each outside service, under the type of its interface,
 * which is how the rest of the game looks it up.
 */
#include "services/StandIns.h"

#include "engine/core/Global.h"
#include "services/ads/LocalAdMediation.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/android/AbsentAndroidBridge.h"
#include "services/app/LocalAppServices.h"
#include "services/attribution/LocalAttribution.h"
#include "services/consent/LocalConsent.h"
#include "services/gallery/LocalGallery.h"
#include "services/share/LocalShareSheet.h"
#include "services/url/LocalUrlOpener.h"

namespace tesselko {

void ProvideStandIns(bool headless) {
  Provide<Gallery>(std::make_unique<LocalGallery>());
  Provide<ShareSheet>(std::make_unique<LocalShareSheet>(headless));
  Provide<UrlOpener>(std::make_unique<LocalUrlOpener>(headless));
  Provide<AndroidBridge>(std::make_unique<AbsentAndroidBridge>());
  Provide<AdMediation>(std::make_unique<LocalAdMediation>());
  Provide<ConsentService>(std::make_unique<LocalConsent>());
  Provide<AnalyticsService>(std::make_unique<LocalAnalytics>());
  Provide<AttributionService>(std::make_unique<LocalAttribution>());
  Provide<AppServices>(std::make_unique<LocalAppServices>());
}

}  // namespace tesselko
