#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/localization/LocalizedElement.h"

namespace tesselko {

struct LanguageFontData {
  LanguageType language = LanguageType::English;
  std::optional<FontFace> uiFont;
};

// Shows the translation of a key in the Text on its node. It writes the text again whenever it is enabled, so change
// such a label through its key or parameters and not through the Text.
class LocalizedText : public LocalizedElement {
public:
  // With no key, what the Text says when this wakes is the key.
  explicit LocalizedText(std::string key = {}) : localizationKey(std::move(key)) {}

  const std::string& LocalizationKey() const { return localizationKey; }
  // An empty `newCategory` keeps the category.
  void SetLocalizationKey(std::string_view key, std::string_view newCategory = {});
  const std::string& Category() const { return category; }
  void SetCategory(std::string value);
  // For {0}, {1}... A text with parameters always comes from "Common".
  void SetFormatParameters(std::vector<std::string> parameters);

  void UpdateText();
  void UpdateFont();
  std::string GetCurrentText() const { return uiText ? uiText->GetText() : std::string{}; }
  void SetText(std::string text);

  bool useLanguageSpecificFont = false;
  std::vector<LanguageFontData> languageFonts;

private:
  bool Bind() override;
  void Refresh() override { UpdateText(); }

  std::string localizationKey;
  std::string category{CommonCategory};
  std::vector<std::string> formatParameters;
  Handle<Text> uiText;
};

}  // namespace tesselko
