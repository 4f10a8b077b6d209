/*
 * Maps each switch to a preference key built from its name, reads it back as a bool where only 1
 * means on, and announces each write through one signal shared by the whole program.
 */
#include "saves/SettingsService.h"

#include <array>
#include <string>

#include "engine/core/Global.h"
#include "engine/io/Preferences.h"
#include "saves/Settings.h"

namespace tesselko::SettingsService {
namespace {

constexpr std::string_view Prefix = "App_Settings_";
// Indexed by the enum's value, so the order must match SettingsOptions. Renaming an entry changes
// the key and loses the value saved under the old one.
constexpr std::array OptionNames{"FreeSnap", "Rotation", "ShufflePieces"};

struct State {
  Signal<SettingsOptions, bool> onSettingsChanged;
};

// Rotation has the value 1 and gives "App_Settings_Rotation".
std::string Key(SettingsOptions setting) {
  return std::string{Prefix} + OptionNames.at(static_cast<int>(setting));
}

}  // namespace

bool GetSettingValue(SettingsOptions setting) {
  return Preferences::GetInt(Key(setting), Settings::AppSettings::DefaultSettings(setting)) == 1;
}

void SetSettingValue(SettingsOptions setting, bool value) {
  // Stored before the signal, so that a listener that reads the setting finds the new value.
  Preferences::SetInt(Key(setting), value);
  OnSettingsChanged().Emit(setting, value);
}

Signal<SettingsOptions, bool>& OnSettingsChanged() {
  return Global<State>().onSettingsChanged;
}

}  // namespace tesselko::SettingsService
