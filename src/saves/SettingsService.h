#pragma once

#include "Tesselko.h"
#include "engine/core/Signal.h"
#include "saves/SettingsOptions.h"

// The gameplay switches, kept in the preferences.
namespace tesselko::SettingsService {

bool GetSettingValue(SettingsOptions setting);
void SetSettingValue(SettingsOptions setting, bool value);
// Raised by every SetSettingValue, whether or not the value changed.
Signal<SettingsOptions, bool>& OnSettingsChanged();

}  // namespace tesselko::SettingsService
