/*
 * Builds and searches one table of translations, held as a vector with one item for each key.
 * LoadShipped merges the files of all languages into the same items, so a key found in several
 * files becomes one item with several values. Lookups by key are linear searches.
 */
#include "framework/localization/LocalizationData.h"

#include <map>

#include "Tesselko.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "framework/localization/LanguageUtility.h"

namespace tesselko {

LocalizationDataPtr LocalizationData::LoadShipped() {
  auto data = std::make_shared<LocalizationData>();
  for (int index = 0; index < LanguageCount; ++index) {
    const auto language = static_cast<LanguageType>(index);
    const std::string path = "translations/" + LanguageUtility::GetMemberName(language) + ".json";
    const auto text = Resources::Read(path);
    // A language without a file is passed over silently.
    if (!text) continue;
    // The try block covers a single file, so a malformed one costs only its own language. The
    // whole map is parsed before the loop begins, so a file that fails adds nothing.
    try {
      for (auto& [key, value] : Json::Read<std::map<std::string, std::string>>(*text, JsonMapping::Plain)) {
        data->AddOrUpdateItem(key, language, std::move(value));
      }
    } catch (const JsonError& error) {
      Log::Error("Cannot read {}: {}", path, error.what());
    }
  }
  return data;
}

std::string LocalizationData::GetLocalizedText(std::string_view key, LanguageType language) const {
  const auto item = std::ranges::find(items, key, &LocalizationItem::key);
  return item != items.end() ? item->GetValue(language) : std::string{key};
}

bool LocalizationData::ContainsKey(std::string_view key) const {
  return std::ranges::find(items, key, &LocalizationItem::key) != items.end();
}

std::vector<std::string> LocalizationData::GetAllKeys() const {
  std::vector<std::string> keys;
  for (const LocalizationItem& item : items) keys.push_back(item.key);
  return keys;
}

// If the first item has English and French and the second English and German, the result is
// English, French, German. LocalizationManager builds its own list from this order.
std::vector<LanguageType> LocalizationData::GetSupportedLanguages() const {
  std::vector<LanguageType> languages;
  for (const LocalizationItem& item : items) {
    for (const LanguageValue& value : item.values) {
      if (std::ranges::find(languages, value.language) == languages.end()) languages.push_back(value.language);
    }
  }
  return languages;
}

void LocalizationData::AddOrUpdateItem(std::string_view key, LanguageType language, std::string value) {
  auto item = std::ranges::find(items, key, &LocalizationItem::key);
  // Insertion can move the vector's storage, so the iterator is replaced by the one that insert
  // returns, which points at the new item.
  if (item == items.end()) item = items.insert(item, {std::string{key}, {}});
  item->SetValue(language, std::move(value));
}

void LocalizationData::RemoveItem(std::string_view key) {
  std::erase_if(items, [&](const LocalizationItem& item) { return item.key == key; });
}

}  // namespace tesselko
