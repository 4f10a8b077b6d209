#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/menu/MenuOverlay.h"

namespace tesselko {

// The settings page of the sub-view canvas: three switches, each stored as it is flipped, and the two legal links.
// It takes no open data.
class SettingsPanel : public MenuOverlay, public PressListener {
public:
  void OnToggleMusic(bool isOn);
  void OnToggleVibrate(bool isOn);
  void OnToggleDoubleRow(bool isOn);
  void OnPrivacyClicked();
  void OnUserTermsCLicked();
  void OnClickBack();

  void OnPointerUp(const PointerEvent& event) override;

  Handle<Toggle> toggleMusic;
  Handle<Toggle> toggleVibration;
  // May be missing.
  Handle<Toggle> toggleDoubleRow;

protected:
  void Awake() override;
};

void BuildSettingsPanel(Node& node);

}  // namespace tesselko
