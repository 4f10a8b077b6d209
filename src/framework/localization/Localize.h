#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "framework/localization/LocalizationManager.h"

// The two ways to write a text that the player sees. scripts/translation-keys finds both.
//
//   ShowToast(Localize("Level {0}", level));          looked up now
//   Kit::Label(card, "Title", "Settings"_loc, ...);   a key that is looked up later
namespace tesselko {

// An English text that stands for its translations.
struct TextKey {
  std::string_view key;

  constexpr operator std::string_view() const { return key; }
};

constexpr TextKey operator""_loc(const char* text, std::size_t length) {
  return {{text, length}};
}

template <class... Args>
std::string Localize(std::string_view key, const Args&... args) {
  if constexpr (sizeof...(args) == 0) {
    return LocalizationManager::Instance().GetLocalizedText(key);
  } else {
    return LocalizationManager::Instance().GetFormattedText(key, {fmt::format("{}", args)...});
  }
}

}  // namespace tesselko
