#pragma once

#include "Tesselko.h"
#include "engine/scene/SceneSingleton.h"

namespace tesselko {

// Gathers the player's consent to ads and passes the outcome to the ad service. It survives scene loads.
class ConsentManager final : public Component, public SceneSingleton<ConsentManager> {
public:
  // Both are false until the consent step has run.
  bool CanRequestAds() const { return canRequestAds; }
  bool HasUserConsent() const { return hasUserConsent; }
  // False also while there is no instance.
  static bool AllowsAds() { return Instance() && Instance()->CanRequestAds(); }

  // The whole consent step, with no time limit. An error that the consent service reports does not end it: what the
  // service answers afterwards decides.
  Task<> InitializeAndRequestAsync(bool underAge);
  // Shows the form if one is required, and applies the outcome again.
  Task<> ShowPrivacyOptionsAsync();

private:
  void Awake() override;
  void ApplyToMediation();

  bool canRequestAds = false;
  bool hasUserConsent = false;
};

}  // namespace tesselko
