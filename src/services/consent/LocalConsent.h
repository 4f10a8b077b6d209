#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TaskScope.h"
#include "services/StandInAnswer.h"
#include "services/consent/ConsentService.h"

namespace tesselko {

// Consent is not required unless the deployment's "standIns.consentForm" says so. Then it asks once, with a form, and
// keeps the answer among the preferences.
class LocalConsent final : public ConsentService, public Trackable {
public:
  Future<Error> UpdateInformation(bool underAge) override;
  Future<Error> LoadAndShowFormIfRequired() override;

  bool CanRequestAds() const override;
  ConsentStatus Status() const override;

  StandInAnswer updateAnswer = StandInAnswer::Succeed;
  StandInAnswer formAnswer = StandInAnswer::Succeed;

private:
  Task<> Update(Future<Error> done);
  Task<> ShowForm(Future<Error> done);

  bool informed = false;
  TaskScope tasks;
};

}  // namespace tesselko
