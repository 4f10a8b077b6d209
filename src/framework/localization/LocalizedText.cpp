/*
 * Keeps the Text on a node showing the translation of a key. Bind has to find that Text first;
 * until then the setters only store what they are given, because UpdateText returns early. The
 * setters for key, category and parameters all end in UpdateText, which writes the words and then
 * lets UpdateFont choose the face.
 */
#include "framework/localization/LocalizedText.h"

#include "engine/core/Log.h"

namespace tesselko {

bool LocalizedText::Bind() {
  uiText = GetNode().Get<Text>();
  if (!uiText) {
    Log::Warning("LocalizedText on {}: No Text component found!", GetNode().Name());
    return false;
  }
  // A key that was set earlier wins over the words in the Text.
  if (localizationKey.empty()) localizationKey = uiText->GetText();
  return true;
}

void LocalizedText::SetLocalizationKey(std::string_view key, std::string_view newCategory) {
  localizationKey = key;
  if (!newCategory.empty()) category = newCategory;
  UpdateText();
}

void LocalizedText::SetCategory(std::string value) {
  category = std::move(value);
  UpdateText();
}

void LocalizedText::SetFormatParameters(std::vector<std::string> parameters) {
  formatParameters = std::move(parameters);
  UpdateText();
}

void LocalizedText::UpdateText() {
  if (!uiText || localizationKey.empty()) return;
  const auto& manager = LocalizationManager::Instance();
  uiText->SetText(formatParameters.empty() ? manager.GetLocalizedText(localizationKey, category)
                                           : manager.GetFormattedText(localizationKey, formatParameters));
  UpdateFont();
}

void LocalizedText::UpdateFont() {
  if (!useLanguageSpecificFont || !uiText) return;
  const auto entry =
      std::ranges::find(languageFonts, LocalizationManager::Instance().CurrentLanguage(), &LanguageFontData::language);
  // The first entry for the language counts. With none, or one without a face, the Text keeps the
  // face it has.
  if (entry == languageFonts.end() || !entry->uiFont) return;
  TextStyle style = uiText->Style();
  style.face = *entry->uiFont;
  uiText->SetStyle(style);
}

void LocalizedText::SetText(std::string text) {
  if (uiText) uiText->SetText(std::move(text));
}

}  // namespace tesselko
