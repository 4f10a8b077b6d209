/*
 * Ties the selection widgets to LocalizationManager. A pick or a click only asks the manager for a
 * change; the widgets are then brought up to date by its language-changed signal, so they also
 * follow changes made elsewhere. The drop-down's options stand in the order of the supported
 * languages, which makes an option's index the language's index in that list.
 */
#include "framework/localization/LanguageSelector.h"

#include "engine/core/Log.h"
#include "framework/localization/LanguageUtility.h"

namespace tesselko {
namespace {

const std::vector<LanguageType>& AvailableLanguages() {
  return LocalizationManager::Instance().SupportedLanguages();
}

int CurrentIndex() {
  return LocalizationManager::Instance().CurrentLanguageIndex();
}

}  // namespace

void LanguageSelector::Initialize() {
  // UpdateCurrentLanguageText reads the list with at(), which throws on an empty list, so nothing
  // is filled or connected without a language.
  if (AvailableLanguages().empty()) {
    Log::Warning("No supported languages found!");
    return;
  }
  RefreshLanguageList();
  SetupButtons();
  if (languageDropdown) languageDropdown->onValueChanged.Connect(*this, &LanguageSelector::OnDropdownValueChanged);
  LocalizationManager::OnLanguageChanged().Connect(*this, &LanguageSelector::OnLanguageChanged);
}

void LanguageSelector::RefreshLanguageList() {
  SetupDropdown();
  UpdateCurrentLanguageText();
}

void LanguageSelector::SetupDropdown() {
  if (!languageDropdown) return;
  std::vector<std::string> names;
  for (const LanguageType language : AvailableLanguages()) names.push_back(NameOf(language));
  languageDropdown->SetOptions(std::move(names));
  // Set without notifying, so that showing the current language does not come back through
  // OnDropdownValueChanged as a new choice.
  languageDropdown->SetValueWithoutNotify(CurrentIndex());
}

void LanguageSelector::SetupButtons() {
  if (previousButton) previousButton->onClick.Connect(*this, &LanguageSelector::SelectPreviousLanguage);
  if (nextButton) nextButton->onClick.Connect(*this, &LanguageSelector::SelectNextLanguage);
}

void LanguageSelector::UpdateCurrentLanguageText() {
  if (currentLanguageText) currentLanguageText->SetText(NameOf(AvailableLanguages().at(CurrentIndex())));
}

void LanguageSelector::OnDropdownValueChanged(int index) {
  // The options are a copy made by the last SetupDropdown, while this reads the live list, so an
  // index beyond its present end is ignored.
  if (index >= 0 && index < std::ssize(AvailableLanguages())) ChangeLanguage(AvailableLanguages()[index]);
}

void LanguageSelector::OnLanguageChanged(LanguageType /*oldLanguage*/, LanguageType /*newLanguage*/) {
  if (languageDropdown) languageDropdown->SetValueWithoutNotify(CurrentIndex());
  UpdateCurrentLanguageText();
}

std::string LanguageSelector::NameOf(LanguageType language) const {
  return showNativeNames ? LanguageUtility::GetLanguageNativeName(language) : LanguageUtility::GetMemberName(language);
}

}  // namespace tesselko
