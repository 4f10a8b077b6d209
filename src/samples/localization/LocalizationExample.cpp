/*
 * Shows two routes to a translated text: a key given to a LocalizedText component, and a direct
 * call of Localize whose result is logged. Start sets up the components and logs each change of
 * language.
 */
#include "samples/localization/LocalizationExample.h"

#include "engine/core/Log.h"
#include "framework/localization/LanguageUtility.h"
#include "framework/localization/Localize.h"

namespace tesselko {
namespace {

// Keys of this example alone, which the game's tables need not carry.
constexpr std::string_view TitleKey = "ui.start";
constexpr std::string_view ScoreKey = "game.score";
constexpr std::string_view ConfirmKey = "ui.confirm";
constexpr std::string_view LevelCompleteKey = "level_complete_message";

}  // namespace

void LocalizationExample::Start() {
  LocalizationManager::OnLanguageChanged().Connect(*this, [](LanguageType from, LanguageType to) {
    Log::Info("Language changed from {} to {}", LanguageUtility::GetMemberName(from),
              LanguageUtility::GetMemberName(to));
  });
  if (titleText) titleText->SetLocalizationKey(TitleKey);
  // The rest of Start concerns the description alone, so anything added for other texts belongs
  // above this line.
  if (!descriptionText) return;
  descriptionText->SetLocalizationKey(ScoreKey);
  // The parameter is passed as ready text, unlike the numbers given to Localize below.
  descriptionText->SetFormatParameters({"1250"});
}

void LocalizationExample::ShowLocalizedMessage() {
  Log::Info("Localized message: {}", Localize(ConfirmKey));
}

void LocalizationExample::ShowFormattedMessage(int level, int score) {
  Log::Info("Formatted message: {}", Localize(LevelCompleteKey, level, score));
}

}  // namespace tesselko
