#pragma once

#include "engine/ui/Button.h"
#include "framework/menu/MenuWidget.h"
#include "saves/SettingsOptions.h"

namespace tesselko {

// The row of one option switch. The Button on its node flips it.
class SettingsOptionWidget : public MenuWidget {
public:
  explicit SettingsOptionWidget(SettingsOptions setting) : setting(setting) {}

  void UpdateWidget() override;

  // From on to off.
  Handle<TweenBase> toggleTween;
  // May be missing.
  Handle<Button> infoButton;

protected:
  void Awake() override;

private:
  void OnClick();
  void OnSettingChanged(SettingsOptions option, bool value);
  void OnInfoClick();

  SettingsOptions setting;
};

}  // namespace tesselko
