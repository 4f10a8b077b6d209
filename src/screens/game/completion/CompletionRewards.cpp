/*
 * Decides what follows a finished game and in which order. A journey level with a postcard brings
 * a single popup, while other games fill the event queue with the stars and then the offers that
 * are due, and start it. The counts behind the offers are kept in the preferences, so they outlast
 * the session.
 */
#include "screens/game/completion/CompletionRewards.h"

#include "analytics/AnalyticCounters.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/io/Preferences.h"
#include "framework/menu/MenuController.h"
#include "framework/messaging/EventQueueManager.h"
#include "progress/journey/JourneyDataManager.h"
#include "saves/GameState.h"
#include "screens/rewards/FavorablePopup.h"
#include "screens/rewards/GetRewardOverlayOpenData.h"
#include "screens/rewards/GetRewardPopup.h"
#include "screens/rewards/LuckyDoubleOffer.h"
#include "services/android/AndroidBridge.h"

namespace tesselko::CompletionRewards {
namespace {

using RewardType = GetRewardOverlayOpenData::RewardType;

constexpr std::string_view RatingRefusedKey = "HasShowFavorablePopup";
// "<count>_<yyyyMMdd>"
constexpr std::string_view CompletionsTodayKey = "Favorat_complete_count";
constexpr std::string_view NotificationPermission = "android.permission.POST_NOTIFICATIONS";

// Which completed puzzle brings each offer.
constexpr int NotificationPuzzle = 3;
constexpr int RatingPuzzleOfTheDay = 2;
constexpr int MaxRatingPrompts = 3;

// Null unless the game is a journey level that has one.
JourneyAwardData* PostcardOf(const GameOverlayOpenData& game) {
  if (!GameState::IsJourneyGame() || !game.mPictureItemData) return nullptr;
  auto& level = game.mPictureItemData->mJourneyItemData;
  return level && level->AwardData ? &*level->AwardData : nullptr;
}

void QueueRatingPrompt(const Trackable& owner) {
  // The completion is counted now, while the queue is being filled, even if the prompt is dropped
  // later.
  if (!CountCompletionForRating()) return;
  EventQueueManager::Instence().EnqueueEvent(owner, [] {
    // Raised only when the prompt comes up, so one that is dropped with its owner uses up none of
    // the three.
    AnalyticCounters::Raise(FavorablePopup::ShowCountKey);
    MenuController::ShowPopup<FavorablePopup>(MenuOverlayOpenData{});
  });
}

// Always the last in the queue, so nothing waits for the player's answer.
void QueueNotificationRequest(const Trackable& owner) {
  // An exact match, so a player who refuses at the third puzzle is not asked again at the fourth.
  if (Preferences::GetInt(AnalyticCounters::CompletedPuzzles) != NotificationPuzzle) return;
  if (Locate<AndroidBridge>().HasPermission(NotificationPermission)) return;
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
  // An index outside the list throws here, before anything is shown or queued.
  const int stars = Settings::PuzzleSettings::DiamandRewardList.at(game.difficultIndex);
  if (const JourneyAwardData* postcard = PostcardOf(game)) {
    MenuController::ShowPopup<GetRewardPopup>(GetRewardOverlayOpenData{stars, RewardType::JourneyAward, *postcard});
    // Leaving here bypasses the queue: a postcard level brings no offers and does not count
    // towards the day's rating prompt.
    return;
  }

  EventQueueManager::Instence().EnqueueEvent(owner, [stars] {
    MenuController::ShowPopup<GetRewardPopup>(GetRewardOverlayOpenData{stars, RewardType::CompletePuzzle});
  });
  if (LuckyDoubleOffer::IsDue()) EventQueueManager::Instence().EnqueueEvent(owner, LuckyDoubleOffer::Announce);
  QueueRatingPrompt(owner);
  QueueNotificationRequest(owner);
  // Comes after all the queueing, so that the stars lead and the offers keep the order above.
  EventQueueManager::Instence().ProcessNextEvent();
}

bool CountCompletionForRating() {
  if (Preferences::GetInt(RatingRefusedKey) == 1 ||
      Preferences::GetInt(FavorablePopup::ShowCountKey) >= MaxRatingPrompts) {
    return false;
  }

  const std::string today = WallClock::LocalNow().Format("yyyyMMdd");
  const std::vector<std::string> stored = Split(Preferences::GetString(CompletionsTodayKey), '_');
  const bool isOfToday = stored.size() == 2 && stored[1] == today;
  // A stored count of 1 with today's date becomes 2 and brings the prompt; the next becomes 3 and
  // brings none. Another date, an empty entry or an unreadable count starts again at 1.
  const int count = (isOfToday ? ParseNumber<std::uint16_t>(stored[0]).value_or(0) : 0) + 1;

  Preferences::SetString(CompletionsTodayKey, fmt::format("{}_{}", count, today));
  Preferences::Flush();
  return count == RatingPuzzleOfTheDay;
}

}  // namespace tesselko::CompletionRewards
