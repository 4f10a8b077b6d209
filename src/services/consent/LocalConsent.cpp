/*
 * Plays the consent flow. An update has to succeed before the status is determined; from then on
 * the deployment and the stored choice decide whether ads may be requested and whether a form
 * appears. The choice outlives the object, but `informed` does not, so each launch needs its own
 * update. A future that completes without a text means success.
 */
#include "services/consent/LocalConsent.h"

#include "engine/io/Preferences.h"
#include "services/Deployment.h"
#include "services/consent/ConsentFormLayout.h"

namespace tesselko {
namespace {

// 1 accepted, 0 refused, absent not asked yet.
constexpr std::string_view ChoiceKey = "LocalConsent.Accepted";

}  // namespace

Future<ConsentService::Error> LocalConsent::UpdateInformation(bool /*underAge*/) {
  const Future<Error> done;
  if (updateAnswer != StandInAnswer::Stall) tasks.Start(Update(done));
  return done;
}

Future<ConsentService::Error> LocalConsent::LoadAndShowFormIfRequired() {
  const Future<Error> done;
  if (formAnswer != StandInAnswer::Stall) tasks.Start(ShowForm(done));
  return done;
}

bool LocalConsent::CanRequestAds() const {
  // Undetermined counts as no, so ads have to wait for a successful update.
  return Status() == ConsentStatus::NotRequired || Status() == ConsentStatus::Obtained;
}

ConsentStatus LocalConsent::Status() const {
  if (!informed) return ConsentStatus::Undetermined;
  if (!Deployment::Current().standIns.consentForm) return ConsentStatus::NotRequired;
  // A refusal stays Required, which keeps ads ruled out.
  return Preferences::GetInt(ChoiceKey) == 1 ? ConsentStatus::Obtained : ConsentStatus::Required;
}

Task<> LocalConsent::Update(Future<Error> done) {
  co_await WaitRealtime(StandInLatency);
  if (updateAnswer == StandInAnswer::Succeed) {
    informed = true;
    done.Complete();
  } else {
    done.Complete("The consent information could not be updated");
  }
}

Task<> LocalConsent::ShowForm(Future<Error> done) {
  co_await NextFrame();
  // The status alone cannot tell a refusal from a question never asked, so the key's presence
  // keeps a player who refused from being asked again. Without a successful update this also ends
  // here, with no form and no error.
  if (Status() != ConsentStatus::Required || Preferences::HasKey(ChoiceKey)) co_return done.Complete();
  if (formAnswer == StandInAnswer::Fail) co_return done.Complete("The consent form could not be loaded");

  const Future<bool> choice;
  const ConsentFormLayout form = ConsentFormLayout::Build();
  const Handle<Node> root = form.root;
  form.accept.onClick.Connect(*this, [choice] { choice.Complete(true); });
  form.refuse.onClick.Connect(*this, [choice] { choice.Complete(false); });

  // Stored before `done` completes, so that whoever awaits it finds the new status. If the game
  // ends while the form is open, nothing is stored and a later launch asks again.
  Preferences::SetInt(ChoiceKey, co_await choice ? 1 : 0);
  root->Destroy();
  done.Complete();
}

}  // namespace tesselko
