#pragma once

namespace tesselko {

enum class LanguageType {
  English,
  ChineseSimplified,
  ChineseTraditional,
  Japanese,
  Korean,
  French,
  German,
  Spanish,
  Russian,
  Portuguese,
  Italian,
  Arabic,
  Thai,
  Vietnamese,
  Turkish,
  Polish,
  Dutch,
  Swedish,
  Norwegian,
  Danish,
  Finnish,
  Czech,
  Hungarian,
  Romanian,
  Greek,
  Hebrew,
  Hindi,
  Malay,
  Indonesian,
  Ukrainian,
  // As spoken in Spain and in Portugal; the two above are the American forms.
  Spanish_s,
  Portuguese_p,
};

constexpr int LanguageCount = static_cast<int>(LanguageType::Portuguese_p) + 1;

}  // namespace tesselko
