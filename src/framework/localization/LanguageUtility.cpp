/*
 * Gives the names and codes of a language from one constant table, and turns the device's language
 * tag back into an enumerator. Both directions treat a row's position as the enumerator's number,
 * so a new language needs its row at the matching place.
 */
#include "framework/localization/LanguageUtility.h"

#include <algorithm>
#include <array>

#include "Tesselko.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"

namespace tesselko::LanguageUtility {
namespace {

struct Language {
  std::string_view memberName;
  std::string_view nativeName;
  std::string_view requestCode;
  // GetSystemLanguage compares this with the first subtag of the device's language, so codes with
  // a region, such as zh-CN, are never matched that way.
  std::string_view code;
  // When false, a device set to this language gets English: "hi" finds the Hindi row but is turned
  // down.
  bool followsDevice = true;
};

// In the order of LanguageType.
constexpr std::array<Language, LanguageCount> Languages{{
    {"English", "English", "en", "en"},
    {"ChineseSimplified", "简体中文", "zh", "zh-CN"},
    {"ChineseTraditional", "繁體中文", "zh-TW", "zh-TW"},
    {"Japanese", "日本語", "ja", "ja"},
    {"Korean", "한국어", "ko", "ko"},
    {"French", "Français", "fr", "fr"},
    {"German", "Deutsch", "de", "de"},
    {"Spanish", "Español", "es_419", "es"},
    {"Russian", "Русский", "ru", "ru"},
    {"Portuguese", "Português", "pt_BR", "pt"},
    {"Italian", "Italiano", "en", "it"},
    {"Arabic", "العربية", "en", "ar"},
    {"Thai", "ไทย", "th", "th"},
    {"Vietnamese", "Tiếng Việt", "vi", "vi"},
    {"Turkish", "Türkçe", "en", "tr"},
    {"Polish", "Polski", "en", "pl"},
    {"Dutch", "Nederlands", "en", "nl"},
    {"Swedish", "Svenska", "en", "sv"},
    {"Norwegian", "Norsk", "en", "no"},
    {"Danish", "Dansk", "en", "da"},
    {"Finnish", "Suomi", "en", "fi"},
    {"Czech", "Čeština", "en", "cs"},
    {"Hungarian", "Magyar", "en", "hu"},
    {"Romanian", "Română", "en", "ro"},
    {"Greek", "Ελληνικά", "en", "el"},
    {"Hebrew", "עברית", "en", "he"},
    {"Hindi", "हिन्दी", "hi", "hi", false},
    {"Malay", "Bahasa Melayu", "en", "ms", false},
    {"Indonesian", "Bahasa Indonesia", "id", "id", false},
    {"Ukrainian", "Українська", "en", "uk"},
    {"Spanish_s", "Spanish_s", "es_ES", "en", false},
    {"Portuguese_p", "Portuguese_p", "pt_PT", "en", false},
}};

// Null for a number outside the table, such as -1 or LanguageCount, which a cast can produce.
// Callers supply their own fallback.
const Language* Find(LanguageType language) {
  const int index = static_cast<int>(language);
  return index >= 0 && index < LanguageCount ? &Languages[index] : nullptr;
}

// Expects lower case; GetSystemLanguage lowers the whole tag before splitting it.
bool NamesTraditionalChinese(const std::string& subtag) {
  return subtag == "hant" || subtag == "tw" || subtag == "hk" || subtag == "mo";
}

}  // namespace

std::string GetMemberName(LanguageType language) {
  const Language* row = Find(language);
  return row ? std::string{row->memberName} : std::to_string(static_cast<int>(language));
}

std::string GetLanguageNativeName(LanguageType language) {
  const Language* row = Find(language);
  return row ? std::string{row->nativeName} : GetMemberName(language);
}

std::string_view GetLanguageCode(LanguageType language) {
  const Language* row = Find(language);
  return row ? row->code : "en";
}

std::string_view GetRequestCode(LanguageType language) {
  const Language* row = Find(language);
  return row ? row->requestCode : "en";
}

// Works on the lower-cased tag, split at hyphens. "zh-Hant-HK" becomes zh, hant, hk and gives
// ChineseTraditional; "zh" or "zh-CN" gives ChineseSimplified; "pt-BR" is looked up as "pt" and
// gives Portuguese.
LanguageType GetSystemLanguage() {
  const auto subtags = Split(ToLower(Device::Info().language), '-');
  if (subtags.empty()) return LanguageType::English;
  const std::string& code = subtags.front();
  if (code == "zh") {
    const bool traditional = subtags.size() > 1 && NamesTraditionalChinese(subtags[1]);
    return traditional ? LanguageType::ChineseTraditional : LanguageType::ChineseSimplified;
  }
  // Bokmål and Nynorsk have codes of their own, which the search below would miss because the
  // table lists Norwegian as "no".
  if (code == "nb" || code == "nn") return LanguageType::Norwegian;
  // The first match wins. The last two rows also carry "en", so the English row has to come before
  // them.
  const auto row = std::ranges::find(Languages, code, &Language::code);
  if (row == Languages.end() || !row->followsDevice) return LanguageType::English;
  return static_cast<LanguageType>(row - Languages.begin());
}

}  // namespace tesselko::LanguageUtility
