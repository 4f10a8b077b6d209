/*
 * Connects the settings switches to the stored settings. Awake hooks up the handlers and then
 * shows the current values; from then on each flip goes through its handler to AudioService or
 * SettingsGameManager, which hold the state, so the panel keeps none of its own. The links open
 * after a short real-time delay.
 */
#include "screens/settings/SettingsPanel.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "framework/audio/AudioService.h"
#include "framework/menu/MenuController.h"
#include "saves/SettingsGameManager.h"
#include "services/Deployment.h"
#include "services/url/UrlOpener.h"

namespace tesselko {
namespace {

// Lets the pressed row spring back before the browser covers it.
constexpr Seconds LinkDelay = 0.5f;

const char* StateText(bool isOn) {
  return isOn ? "True" : "False";
}

Routine OpenLink(std::string url) {
  co_await WaitRealtime(LinkDelay);
  Locate<UrlOpener>().Open(url);
}

}  // namespace

void SettingsPanel::Awake() {
  MenuOverlay::Awake();
  toggleMusic->onValueChanged.Connect(*this, &SettingsPanel::OnToggleMusic);
  toggleVibration->onValueChanged.Connect(*this, &SettingsPanel::OnToggleVibrate);
  // The service stores mute while the switch shows on, so the value is inverted here and again in
  // the handlers.
  toggleMusic->SetIsOn(!AudioService::IsMusicMute());
  toggleVibration->SetIsOn(!AudioService::IsVibrationMute());

  // Whatever is added below this return runs only when the double-row switch exists.
  if (!toggleDoubleRow) return;
  toggleDoubleRow->onValueChanged.Connect(*this, &SettingsPanel::OnToggleDoubleRow);
  // Storing it would count as the player's own choice, which ends the two-row trial.
  toggleDoubleRow->SetIsOnWithoutNotify(SettingsGameManager::Instance().IsDoubleRow());
}

void SettingsPanel::OnToggleMusic(bool isOn) {
  Log::Info("toggleMusic: {}", StateText(isOn));
  AudioService::SetMusicMute(!isOn);
  // The mute is lifted first, so that the click can be heard; when sound goes off, none is asked
  // for.
  if (isOn) PlaySfx("click");
}

void SettingsPanel::OnToggleVibrate(bool isOn) {
  Log::Info("toggleVibvate: {}", StateText(isOn));
  AudioService::SetVibrationMute(!isOn);
  PlaySfx("click");
}

void SettingsPanel::OnToggleDoubleRow(bool isOn) {
  Log::Info("toggleDoubleRow: {}", StateText(isOn));
  SettingsGameManager::Instance().SetIsDoubleRow(isOn);
  PlaySfx("click");
}

void SettingsPanel::OnPrivacyClicked() {
  StartTask(OpenLink(Deployment::Current().PrivacyPage()));
}

void SettingsPanel::OnUserTermsCLicked() {
  StartTask(OpenLink(Deployment::Current().TermsPage()));
}

void SettingsPanel::OnClickBack() {
  using namespace Settings::InternalAppSettings;
  MenuController::SwitchBackToCanvas(SubViewControllerName(), MainMenuControllerName());
}

void SettingsPanel::OnPointerUp(const PointerEvent& event) {
  // Null when the finger is lifted over nothing, hence the empty name in the log. The release has
  // no other effect here.
  const Node* under = EventSystem::RaycastTop(event.position);
  Log::Debug("TouchUp 事件触发: {}", under ? under->Name() : "");
}

}  // namespace tesselko
