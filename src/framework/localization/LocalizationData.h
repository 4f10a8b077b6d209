#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/LocalizationItem.h"

namespace tesselko {

constexpr std::string_view CommonCategory = "Common";

// One table of translations.
class LocalizationData {
public:
  explicit LocalizationData(std::string category = std::string{CommonCategory}) : category(std::move(category)) {}

  // The table "Common", from the resources translations/<member of LanguageType>.json. Each is one object that maps
  // keys to texts; one that cannot be read is logged and left out.
  static std::shared_ptr<LocalizationData> LoadShipped();

  const std::string& Category() const { return category; }
  const std::vector<LocalizationItem>& Items() const { return items; }

  // The key itself when it has no value in that language.
  std::string GetLocalizedText(std::string_view key, LanguageType language) const;
  bool ContainsKey(std::string_view key) const;
  std::vector<std::string> GetAllKeys() const;
  // In order of first appearance.
  std::vector<LanguageType> GetSupportedLanguages() const;

  void AddOrUpdateItem(std::string_view key, LanguageType language, std::string value);
  void RemoveItem(std::string_view key);

private:
  std::string category;
  std::vector<LocalizationItem> items;
};

using LocalizationDataPtr = std::shared_ptr<LocalizationData>;

}  // namespace tesselko
