#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/localization/LanguageType.h"

namespace tesselko {

struct LanguageValue {
  LanguageType language = LanguageType::English;
  std::string value;
};

// One text in every language that has it.
struct LocalizationItem {
  std::string key;
  std::vector<LanguageValue> values;

  // The key where the language has no value: no other language stands in.
  const std::string& GetValue(LanguageType language) const {
    const auto found = std::ranges::find(values, language, &LanguageValue::language);
    return found != values.end() ? found->value : key;
  }

  void SetValue(LanguageType language, std::string value) {
    const auto found = std::ranges::find(values, language, &LanguageValue::language);
    if (found != values.end()) {
      found->value = std::move(value);
    } else {
      values.push_back({language, std::move(value)});
    }
  }
};

}  // namespace tesselko
