#include "screens/game/completion/CompletionRewards.h"

#include "analytics/AnalyticCounters.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/io/Preferences.h"
#include "framework/menu/MenuController.h"
#include "framework/messaging/EventQueueManager.h"
#include "progress/journey/JourneyDataManager.h"
#include "saves/GameState.h"
#include "saves/LuckyDoubleManager.h"
#include "services/android/AndroidBridge.h"

namespace tesselko::CompletionRewards {
namespace {

constexpr std::string_view LuckyDoubleShownKey = "HasShowLuckyDouble";
constexpr std::string_view RatingRefusedKey = "HasShowFavorablePopup";
constexpr std::string_view RatingShowCountKey = "FavorablePopupShowCount";
// "<count>_<yyyyMMdd>"
constexpr std::string_view CompletionsTodayKey = "Favorat_complete_count";
constexpr std::string_view NotificationPermission = "android.permission.POST_NOTIFICATIONS";

// Which completed puzzle brings each offer.
constexpr int LuckyDoublePuzzle = 1;
constexpr int NotificationPuzzle = 3;
constexpr int RatingPuzzleOfTheDay = 2;
constexpr int MaxRatingPrompts = 3;

int CompletedPuzzles() {
  return Preferences::GetInt(AnalyticCounters::CompletedPuzzles);
}

// Null unless the game is a journey level that has one.
JourneyAwardData* PostcardOf(const GameOverlayOpenData& game) {
  if (!GameState::IsJourneyGame() || !game.mPictureItemData) return nullptr;
  auto& level = game.mPictureItemData->mJourneyItemData;
  return level && level->AwardData ? &*level->AwardData : nullptr;
}

void QueueLuckyDouble(const Trackable& owner) {
  const bool isDue = Preferences::GetInt(LuckyDoubleShownKey) == 0 && CompletedPuzzles() == LuckyDoublePuzzle;
  if (!isDue || GameState::IsJourneyGame()) return;
  EventQueueManager::Instence().EnqueueEvent(owner, [] {
    Preferences::SetInt(LuckyDoubleShownKey, 1);
    LuckyDoubleManager::Instence().OpenWindow();
  });
}

void QueueRatingPrompt(const Trackable& owner) {
  if (!CountCompletionForRating()) return;
  EventQueueManager::Instence().EnqueueEvent(owner, [] { AnalyticCounters::Raise(RatingShowCountKey); });
}

// Always the last in the queue, so nothing waits for the player's answer.
void QueueNotificationRequest(const Trackable& owner) {
  if (CompletedPuzzles() != NotificationPuzzle || Locate<AndroidBridge>().HasPermission(NotificationPermission)) return;
  EventQueueManager::Instence().EnqueueEvent(owner, [] {
    Locate<AndroidBridge>().RequestPermission(NotificationPermission);
    EventQueueManager::Instence().ProcessNextEvent();
  });
}

}  // namespace

void StorePostcard(const GameOverlayOpenData& game) {
  if (JourneyAwardData* postcard = PostcardOf(game)) JourneyDataManager::Instance().UpdateJourneyAwardSave(*postcard);
}

void Give(const Trackable& owner, const GameOverlayOpenData& game) {
  if (PostcardOf(game)) return;
  QueueLuckyDouble(owner);
  QueueRatingPrompt(owner);
  QueueNotificationRequest(owner);
  EventQueueManager::Instence().ProcessNextEvent();
}

bool CountCompletionForRating() {
  if (Preferences::GetInt(RatingRefusedKey) == 1 || Preferences::GetInt(RatingShowCountKey) >= MaxRatingPrompts) {
    return false;
  }

  const std::string today = WallClock::LocalNow().Format("yyyyMMdd");
  const std::vector<std::string> stored = Split(Preferences::GetString(CompletionsTodayKey), '_');
  const bool isOfToday = stored.size() == 2 && stored[1] == today;
  const int count = (isOfToday ? ParseNumber<std::uint16_t>(stored[0]).value_or(0) : 0) + 1;

  Preferences::SetString(CompletionsTodayKey, fmt::format("{}_{}", count, today));
  Preferences::Flush();
  return count == RatingPuzzleOfTheDay;
}

}  // namespace tesselko::CompletionRewards
