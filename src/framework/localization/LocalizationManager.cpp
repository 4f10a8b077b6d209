/*
 * Registers translation tables, chooses the language and answers lookups. Awake claims the
 * singleton, builds the caches and only then picks the starting language, because Supports depends
 * on what the tables contain. localizationDataList is the source from which dataCache and
 * supportedLanguages are derived, so a change to it has to be carried over to both. A change of
 * language goes through SetCurrentLanguage, which updates the state, then the labels, then the
 * listeners.
 */
#include "framework/localization/LocalizationManager.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "framework/localization/LanguageUtility.h"

namespace tesselko {
namespace {

// Kept outside the component, so that listeners can connect through OnLanguageChanged without
// bringing a manager into being.
struct Events {
  Signal<LanguageType, LanguageType> onLanguageChanged;
};

}  // namespace

LocalizationManager::LocalizationManager(std::vector<LocalizationDataPtr> tables, LanguageType defaultLanguage)
    : localizationDataList(std::move(tables)), defaultLanguage(defaultLanguage) {
  // Null tables are dropped here and refused by AddLocalizationData, which lets the loops over the
  // list dereference without a check.
  std::erase(localizationDataList, nullptr);
}

LocalizationManager& LocalizationManager::Install(std::vector<LocalizationDataPtr> tables) {
  Scenes::PersistentRoot().AddChild("LocalizationManager").Add<LocalizationManager>(std::move(tables));
  // Returns the manager that holds the singleton, which must be set by the time Add returns.
  return *SceneSingleton::Instance();
}

LocalizationManager& LocalizationManager::Instance() {
  LocalizationManager* live = SceneSingleton::Instance();
  return live ? *live : Install({});
}

Signal<LanguageType, LanguageType>& LocalizationManager::OnLanguageChanged() {
  return Global<Events>().onLanguageChanged;
}

void LocalizationManager::Awake() {
  // A manager that fails to claim the instance stops here, before it builds caches or announces a
  // language.
  if (!ClaimInstance()) return;
  // A manager made by Install already sits under the persistent root; one placed elsewhere has to
  // be kept explicitly.
  if (GetNode().Parent() != &Scenes::PersistentRoot()) Scenes::KeepAcrossScenes(GetNode());
  RebuildCache();
  const LanguageType system = LanguageUtility::GetSystemLanguage();
  SetCurrentLanguage(Supports(system) ? system : defaultLanguage);
  Log::Debug("LocalizationManager initialized. Current language: {}", LanguageUtility::GetMemberName(currentLanguage));
}

std::string LocalizationManager::GetLocalizedText(std::string_view key, std::string_view category) const {
  if (key.empty()) return {};
  // Once the category is found its answer is final, even if that is just the key; other tables are
  // not tried.
  if (const LocalizationData* table = FindTable(category)) return table->GetLocalizedText(key, currentLanguage);
  for (const auto& table : dataCache) {
    // A table answers a miss with the key itself, so a text equal to the key counts as a miss and
    // the search goes on.
    if (auto text = table->GetLocalizedText(key, currentLanguage); text != key) return text;
  }
  // A manager without any table has nothing that a key could be missing from.
  if (!dataCache.empty()) Log::Warning("Localization key '{}' not found in category '{}'", key, category);
  return std::string{key};
}

// "Level {0}" with the argument "7" gives "Level 7". The arguments are strings, so a numeric
// specifier such as {0:d} throws and the pattern comes back as it is.
std::string LocalizationManager::GetFormattedText(std::string_view key, const std::vector<std::string>& args) const {
  std::string pattern = GetLocalizedText(key);
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const std::string& arg : args) store.push_back(arg);
  try {
    return fmt::vformat(pattern, store);
  } catch (const fmt::format_error& error) {
    Log::Error("Format error for key '{}': {}", key, error.what());
    return pattern;
  }
}

// Unlike GetLocalizedText, this does not turn to other tables when the category is unknown. A key
// counts even if it has no value in the current language.
bool LocalizationManager::ContainsKey(std::string_view key, std::string_view category) const {
  const LocalizationData* table = FindTable(category);
  return table && table->ContainsKey(key);
}

void LocalizationManager::SetCurrentLanguage(LanguageType language) {
  // This also keeps Awake from raising the signal when the starting language is English, the
  // initial value of currentLanguage.
  if (language == currentLanguage) return;
  const LanguageType old = std::exchange(currentLanguage, language);
  Label::SetLanguage(LanguageUtility::GetLanguageCode(language));
  // Emitted last, so that listeners which look up texts in their handlers already get the new
  // language.
  OnLanguageChanged().Emit(old, language);
}

void LocalizationManager::ChangeLanguage(LanguageType newLanguage) {
  const std::string name = LanguageUtility::GetMemberName(newLanguage);
  if (!Supports(newLanguage)) {
    Log::Warning("Language {} is not supported!", name);
    return;
  }
  SetCurrentLanguage(newLanguage);
  Log::Info("Language changed to: {}", name);
}

void LocalizationManager::StepLanguage(int places) {
  const int count = static_cast<int>(supportedLanguages.size());
  // Adding count keeps the sum from going negative: with 5 languages, a step back from index 0
  // gives (0 - 1 + 5) % 5 = 4. This holds for steps down to -count, and the list must not be
  // empty.
  ChangeLanguage(supportedLanguages.at((CurrentLanguageIndex() + places + count) % count));
}

int LocalizationManager::CurrentLanguageIndex() const {
  const auto current = std::ranges::find(supportedLanguages, currentLanguage);
  return current != supportedLanguages.end() ? static_cast<int>(current - supportedLanguages.begin()) : 0;
}

std::string LocalizationManager::GetCurrentLanguageNativeName() const {
  return LanguageUtility::GetLanguageNativeName(currentLanguage);
}

bool LocalizationManager::Supports(LanguageType language) const {
  return std::ranges::count(supportedLanguages, language) > 0;
}

void LocalizationManager::AddLocalizationData(const LocalizationDataPtr& data) {
  // Tables are compared by pointer. Another table of the same category is accepted and takes the
  // earlier one's place in the cache.
  if (!data || std::ranges::count(localizationDataList, data) > 0) return;
  localizationDataList.push_back(data);
  Cache(data);
  RebuildSupportedLanguages();
}

void LocalizationManager::RemoveLocalizationData(const LocalizationDataPtr& data) {
  if (!data) return;
  std::erase(localizationDataList, data);
  std::erase_if(dataCache, [&](const auto& table) { return table->Category() == data->Category(); });
  RebuildSupportedLanguages();
}

void LocalizationManager::ReloadLocalizationData() {
  RebuildCache();
  // Emitted directly, because SetCurrentLanguage returns early when the language stays the same,
  // and listeners still have to fetch the reloaded texts.
  OnLanguageChanged().Emit(currentLanguage, currentLanguage);
  Log::Info("Localization data reloaded");
}

const LocalizationData* LocalizationManager::FindTable(std::string_view category) const {
  const auto table = std::ranges::find(dataCache, category, &LocalizationData::Category);
  return table != dataCache.end() ? table->get() : nullptr;
}

void LocalizationManager::Cache(const LocalizationDataPtr& data) {
  const auto earlier = std::ranges::find(dataCache, data->Category(), &LocalizationData::Category);
  if (earlier != dataCache.end()) {
    *earlier = data;
  } else {
    dataCache.push_back(data);
  }
}

void LocalizationManager::RebuildCache() {
  dataCache.clear();
  for (const auto& data : localizationDataList) Cache(data);
  RebuildSupportedLanguages();
}

// Starting from the default language keeps the list from being empty. Supports checks the list as
// it grows, which prevents duplicates: with English as default and a table that yields French,
// English, German, the result is English, French, German.
void LocalizationManager::RebuildSupportedLanguages() {
  supportedLanguages = {defaultLanguage};
  for (const auto& data : localizationDataList) {
    for (const LanguageType language : data->GetSupportedLanguages()) {
      if (!Supports(language)) supportedLanguages.push_back(language);
    }
  }
}

}  // namespace tesselko
