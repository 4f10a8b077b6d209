#pragma once

#include <string>
#include <string_view>

#include "framework/localization/LanguageType.h"

// A value outside the enumeration is named by its number and has the codes of English.
namespace tesselko::LanguageUtility {

// The enumerator's own name, which is also that of its translation file.
std::string GetMemberName(LanguageType language);
std::string GetLanguageNativeName(LanguageType language);
std::string_view GetLanguageCode(LanguageType language);
// What the content server calls it.
std::string_view GetRequestCode(LanguageType language);

// The device's language; English for one that is never chosen automatically.
LanguageType GetSystemLanguage();

}  // namespace tesselko::LanguageUtility
