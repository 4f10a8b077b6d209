/*
 * Keeps a switch in step with one stored setting. A click only writes the opposite value; the look
 * then follows from the service's change signal, while UpdateWidget sets it without animation. The
 * info button opens a prompt that explains the setting.
 */
#include "samples/catalogue/SettingsOptionWidget.h"

#include "framework/localization/Localize.h"
#include "framework/menu/MenuController.h"
#include "framework/popups/PromptOverlay.h"
#include "samples/SetTweenState.h"
#include "saves/SettingsService.h"

namespace tesselko {
namespace {

struct Explanation {
  std::string title;
  std::string description;
};

Explanation Explain(SettingsOptions option) {
  switch (option) {
    case SettingsOptions::FreeSnap:
      return {Localize("Sticky Puzzle"), Localize("When the puzzle piece is placed in the correct location, it won't "
                                                  "need a neighbor to snap to the board.")};
    case SettingsOptions::Rotation:
      return {Localize("Rotate Puzzle"), Localize("Rotates puzzle pieces when you click on them.")};
    default:
      return {"title", "title"};
  }
}

}  // namespace

void SettingsOptionWidget::Awake() {
  MenuWidget::Awake();
  GetNode().Get<Button>()->onClick.Connect(*this, &SettingsOptionWidget::OnClick);
  SettingsService::OnSettingsChanged().Connect(*this, &SettingsOptionWidget::OnSettingChanged);
  // The info button is optional, unlike the Button on the widget's own node.
  if (infoButton) infoButton->onClick.Connect(*this, &SettingsOptionWidget::OnInfoClick);
}

void SettingsOptionWidget::UpdateWidget() {
  // Negated because the tween's end look is the switch turned off: a setting that is on puts it at
  // progress 0.
  SetTweenState(*toggleTween, !SettingsService::GetSettingValue(setting), /*animate=*/false);
}

void SettingsOptionWidget::OnClick() {
  SettingsService::SetSettingValue(setting, !SettingsService::GetSettingValue(setting));
}

void SettingsOptionWidget::OnSettingChanged(SettingsOptions option, bool value) {
  // The signal carries changes of other settings too, so those are passed over. A widget whose
  // overlay is not current does not animate.
  if (option == setting && GetMenuOverlay()->IsCurrent()) SetTweenState(*toggleTween, !value, /*animate=*/true);
}

void SettingsOptionWidget::OnInfoClick() {
  MenuController& controller = *GetMenuOverlay()->GetMenuController();
  auto* prompt = controller.GetOverlay<PromptOverlay>();
  auto [title, description] = Explain(setting);
  prompt->SetPromptData(std::move(title), std::move(description), Localize("Close"), "");
  controller.OpenOverlay(prompt);
}

}  // namespace tesselko
