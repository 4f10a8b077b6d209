#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "framework/localization/LocalizationManager.h"

namespace tesselko {

// Offers the supported languages in a drop-down, through previous and next buttons that wrap round, or both.
class LanguageSelector : public Component {
public:
  void ChangeLanguage(LanguageType newLanguage) { LocalizationManager::Instance().ChangeLanguage(newLanguage); }
  void SelectPreviousLanguage() { LocalizationManager::Instance().StepLanguage(-1); }
  void SelectNextLanguage() { LocalizationManager::Instance().StepLanguage(1); }
  // For after tables have been added or removed.
  void RefreshLanguageList();

  // Each may be missing.
  Handle<Dropdown> languageDropdown;
  Handle<Button> previousButton;
  Handle<Button> nextButton;
  Handle<Text> currentLanguageText;
  // Off, languages go by their English names.
  bool showNativeNames = true;

protected:
  void Start() override { Initialize(); }

private:
  void Initialize();
  void SetupDropdown();
  void SetupButtons();
  void UpdateCurrentLanguageText();
  void OnDropdownValueChanged(int index);
  void OnLanguageChanged(LanguageType oldLanguage, LanguageType newLanguage);
  std::string NameOf(LanguageType language) const;
};

}  // namespace tesselko
