#pragma once

#include "framework/localization/LocalizedText.h"

namespace tesselko {

// Shows the ways to use the localisation. Its operations are meant for buttons.
class LocalizationExample : public Component {
public:
  // Both wrap round.
  void NextLanguage() { LocalizationManager::Instance().StepLanguage(1); }
  void PreviousLanguage() { LocalizationManager::Instance().StepLanguage(-1); }
  void SetEnglish() { LocalizationManager::Instance().ChangeLanguage(LanguageType::English); }
  void SetChinese() { LocalizationManager::Instance().ChangeLanguage(LanguageType::ChineseSimplified); }
  void SetJapanese() { LocalizationManager::Instance().ChangeLanguage(LanguageType::Japanese); }

  void ShowLocalizedMessage();
  void ShowFormattedMessage(int level, int score);

  // Either may be missing.
  Handle<LocalizedText> titleText;
  Handle<LocalizedText> descriptionText;

protected:
  void Start() override;
};

}  // namespace tesselko
