/*
 * Makes the lucky double gift at most once, with a single stored preference as its memory. IsDue
 * combines that flag with the completed-puzzle count and the game type, and Announce sets the flag
 * before it opens anything.
 */
#include "screens/rewards/LuckyDoubleOffer.h"

#include "analytics/AnalyticCounters.h"
#include "engine/io/Preferences.h"
#include "framework/menu/MenuController.h"
#include "saves/GameState.h"
#include "saves/LuckyDoubleManager.h"
#include "screens/rewards/GetRewardPopup.h"

namespace tesselko::LuckyDoubleOffer {
namespace {

constexpr std::string_view ShownKey = "HasShowLuckyDouble";

bool WasNeverMade() {
  return Preferences::GetInt(ShownKey) == 0;
}

}  // namespace

bool IsDue() {
  return WasNeverMade() && Preferences::GetInt(AnalyticCounters::CompletedPuzzles) == 1 &&
         GameState::CurrentGameType() == GameType::NormalGame;
}

void Announce() {
  Preferences::SetInt(ShownKey, 1);
  LuckyDoubleManager::Instence().OpenWindow();
  MenuController::ShowPopup<GetRewardPopup>(
      GetRewardOverlayOpenData{0, GetRewardOverlayOpenData::RewardType::LuckyDouble});
}

bool ShowLuckDoublePopup() {
  // Read before Announce sets the flag; read afterwards, the call that makes the gift would return
  // false.
  const bool wasNeverMade = WasNeverMade();
  if (IsDue()) Announce();
  return wasNeverMade;
}

}  // namespace tesselko::LuckyDoubleOffer
