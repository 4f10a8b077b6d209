/*
 * Runs the consent step and hands its result to the ad service. Information is updated first, then
 * a form is shown if required, and finally the answers are stored and forwarded; AllowsAds reads
 * what was stored.
 */
#include "ads/ConsentManager.h"

#include "engine/io/Preferences.h"
#include "engine/scene/Scenes.h"
#include "services/ads/AdMediation.h"
#include "services/consent/ConsentService.h"

namespace tesselko {
namespace {

// Written by whichever consent service follows the US privacy standard.
constexpr std::string_view UsPrivacyKey = "IABUSPrivacy_String";
constexpr std::string_view OptedOutOfSale = "1YYN";

}  // namespace

void ConsentManager::Awake() {
  if (ClaimInstance()) Scenes::KeepAcrossScenes(GetNode());
}

Task<> ConsentManager::InitializeAndRequestAsync(bool underAge) {
  co_await Locate<ConsentService>().UpdateInformation(underAge);
  co_await ShowPrivacyOptionsAsync();
}

Task<> ConsentManager::ShowPrivacyOptionsAsync() {
  co_await Locate<ConsentService>().LoadAndShowFormIfRequired();
  ApplyToMediation();
}

void ConsentManager::ApplyToMediation() {
  const ConsentService& consent = Locate<ConsentService>();
  // Read separately because the two can differ: permission to request ads does not by itself mean
  // that the status is Obtained.
  canRequestAds = consent.CanRequestAds();
  hasUserConsent = consent.Status() == ConsentStatus::Obtained;

  AdMediation& mediation = Locate<AdMediation>();
  mediation.SetHasUserConsent(hasUserConsent);
  // Needs an exact match; any other stored text sends false.
  mediation.SetDoNotSell(Preferences::GetString(UsPrivacyKey) == OptedOutOfSale);
}

}  // namespace tesselko
