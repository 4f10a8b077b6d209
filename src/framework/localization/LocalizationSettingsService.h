#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/LanguageUtility.h"
#include "framework/localization/LocalizationManager.h"

// The current language, for those who look up no texts.
namespace tesselko::LocalizationSettingsService {

// The name of the setting. Nothing is stored under it: every launch starts in the device's language.
constexpr std::string_view LANGUAGE_SETTING_KEY = "Language";

inline LanguageType GetCurrentLanguage() {
  return LocalizationManager::Instance().CurrentLanguage();
}

// The code that goes with every content request.
inline std::string GetCurrentLanguageRequestHead() {
  return std::string{LanguageUtility::GetRequestCode(GetCurrentLanguage())};
}

inline void SetLanguage(LanguageType language) {
  LocalizationManager::Instance().ChangeLanguage(language);
}

inline std::vector<LanguageType> GetSupportedLanguages() {
  return LocalizationManager::Instance().SupportedLanguages();
}

inline std::string GetLanguageDisplayName(LanguageType language) {
  return LanguageUtility::GetLanguageNativeName(language);
}

// Goes back to the device's language, or to English where that is not supported.
inline void SetupDefaultLanguage() {
  const LanguageType system = LanguageUtility::GetSystemLanguage();
  SetLanguage(LocalizationManager::Instance().Supports(system) ? system : LanguageType::English);
}

}  // namespace tesselko::LocalizationSettingsService
