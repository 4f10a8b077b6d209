#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Tesselko.h"
#include "engine/core/Signal.h"
#include "engine/scene/SceneSingleton.h"
#include "framework/localization/LocalizationData.h"

namespace tesselko {

// Holds the translations and the current language for the whole run. Every launch starts in the device's language
// if a table carries it; a change is not remembered. Most callers want the short forms in Localize.h.
class LocalizationManager : public Component, public SceneSingleton<LocalizationManager> {
public:
  explicit LocalizationManager(std::vector<LocalizationDataPtr> tables = {},
                               LanguageType defaultLanguage = LanguageType::English);

  // Makes the manager, on a node of its own. Call it before the first lookup: Instance() would otherwise settle for
  // one without tables.
  static LocalizationManager& Install(std::vector<LocalizationDataPtr> tables);
  static LocalizationManager& Instance();

  // Old language, new language. Also raised by a reload.
  static Signal<LanguageType, LanguageType>& OnLanguageChanged();

  // A key without a translation gives itself. When no table has this category, all are tried.
  std::string GetLocalizedText(std::string_view key, std::string_view category = CommonCategory) const;
  // Fills {0}, {1}... of a text from "Common". A bad pattern is logged and comes back unfilled.
  std::string GetFormattedText(std::string_view key, const std::vector<std::string>& args) const;
  bool ContainsKey(std::string_view key, std::string_view category = CommonCategory) const;

  LanguageType CurrentLanguage() const { return currentLanguage; }
  void SetCurrentLanguage(LanguageType language);
  // Refuses, with a warning, a language that is not supported.
  void ChangeLanguage(LanguageType newLanguage);
  // To the next (1) or the previous (-1) supported language, wrapping round.
  void StepLanguage(int places);
  // Among the supported languages; 0 when it is not one of them.
  int CurrentLanguageIndex() const;
  std::string GetCurrentLanguageNativeName() const;
  // The default language first.
  const std::vector<LanguageType>& SupportedLanguages() const { return supportedLanguages; }
  bool Supports(LanguageType language) const;

  void AddLocalizationData(const LocalizationDataPtr& data);
  void RemoveLocalizationData(const LocalizationDataPtr& data);
  void ReloadLocalizationData();

protected:
  void Awake() override;

private:
  const LocalizationData* FindTable(std::string_view category) const;
  void Cache(const LocalizationDataPtr& data);
  void RebuildCache();
  void RebuildSupportedLanguages();

  std::vector<LocalizationDataPtr> localizationDataList;
  LanguageType defaultLanguage;
  LanguageType currentLanguage = LanguageType::English;
  // The latest table of each category, in the order the categories first came.
  std::vector<LocalizationDataPtr> dataCache;
  std::vector<LanguageType> supportedLanguages;
};

}  // namespace tesselko
