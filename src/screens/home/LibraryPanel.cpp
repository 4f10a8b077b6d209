/*
 * Runs the home tab: passes category choices to the list, offers the continue card and greets the
 * player with popups. Start offers the card once, after a short delay, while OnEnable starts the
 * greeting each time the tab shows. The greeting puts its popups in the shared event queue,
 * journey first and daily reward second, and then sets the queue going. The date kept in the
 * preferences limits the reward to one a day.
 */
#include "screens/home/LibraryPanel.h"

#include "analytics/AnalyticCounters.h"
#include "analytics/AppAnalyticEventName.h"
#include "analytics/AppAnalyticHandler.h"
#include "engine/core/Wait.h"
#include "engine/core/WallClock.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "framework/menu/MenuController.h"
#include "framework/messaging/EventQueueManager.h"
#include "framework/util/GameUtil.h"
#include "progress/journey/JourneyDataManager.h"
#include "screens/home/LastProgress.h"
#include "screens/home/list/HomeTreeScrollView.h"
#include "screens/journey/JourneyPopup.h"
#include "screens/rewards/GetRewardOverlayOpenData.h"
#include "screens/rewards/GetRewardPopup.h"
#include "screens/settings/SettingsPanel.h"

namespace tesselko {
namespace {

constexpr int DailyRewardStars = 5;
constexpr Seconds LastProgressDelay = 1;

// The local date as text, such as 20250307. It is only compared for equality, so the reward comes
// back when the player's own calendar day changes.
std::string Today() {
  return WallClock::LocalNow().Format("yyyyMMdd");
}

bool CanShowDailyRewardToday() {
  return Preferences::GetString(LibraryPanel::DailyRewardShownDateKey) != Today() && !GameUtil::IsWithinTwoDay();
}

void MarkDailyRewardShown() {
  // GrantDailyReward checks this date again before it shows the reward, so a second queued reward
  // on the same day does nothing.
  Preferences::SetString(LibraryPanel::DailyRewardShownDateKey, Today());
  Preferences::Flush();
}

}  // namespace

LibraryPanel* LibraryPanel::Find() {
  auto* mainMenu = MenuController::GetMenuController(Settings::InternalAppSettings::MainMenuControllerName());
  return mainMenu ? mainMenu->GetOverlay<LibraryPanel>() : nullptr;
}

void LibraryPanel::ShowCategory(int index, int categoryId, const std::string& categoryName) {
  // The index and id go to the list together, and the list does the switching.
  libraryTreeScrollView->OnCatagoryItemClicked(index, categoryId, categoryName);
}

void LibraryPanel::ShowCategoryByExpendPanel(int index, int categoryId, const std::string& categoryName) {
  libraryTreeScrollView->OnExpendPanelSelectCatagory(index, categoryId, categoryName);
}

void LibraryPanel::ShowDailyReward() {
  MenuController::ShowPopup<GetRewardPopup>(
      GetRewardOverlayOpenData{DailyRewardStars, GetRewardOverlayOpenData::RewardType::Daily});
}

void LibraryPanel::OpenSettings() {
  using namespace Settings::InternalAppSettings;
  MenuController::SwitchFromToCanvas<SettingsPanel>(MainMenuControllerName(), SubViewControllerName());
}

ListItem* LibraryPanel::OnGetItemByIndex(RecycledGrid& gridView, int /*itemIndex*/, int /*row*/, int /*column*/) {
  return &gridView.NewItem("PuzzleItem");
}

void LibraryPanel::Awake() {
  TabOverlay::Awake();
  AppAnalyticHandler::LogEvent(AppAnalyticEventName::home_screen_show);
}

void LibraryPanel::Start() {
  TabOverlay::Start();
  StartRoutine(OfferLastProgress());
}

void LibraryPanel::OnEnable() {
  const bool hasJustCompletedFirst = Preferences::GetInt(AnalyticCounters::CompletedPuzzles) == 1;
  // The order matters: the claim is tried only when the count is 1, so earlier visits to the tab
  // don't use it up.
  if (hasJustCompletedFirst && AnalyticCounters::ClaimOnce("FirstBackToMainPanel")) libraryTreeScrollView->MoveToTop();
  StartRoutine(Greet());
}

void LibraryPanel::OnDisable() {
  // Leaving the tab withdraws the card for good, as Start offers it only once.
  if (lastProgress) lastProgress->Hide();
}

Routine LibraryPanel::OfferLastProgress() {
  co_await Wait(LastProgressDelay);
  lastProgress->TryShow();
}

Routine LibraryPanel::Greet() {
  // As the scene loads, this tab is enabled before the popup canvas has woken.
  co_await NextFrame();
  auto& queue = EventQueueManager::Instence();
  if (JourneyDataManager::Instance().IsJourneyPopupShow()) {
    // The queue holds the action until its turn, so the popup isn't opened here.
    queue.EnqueueEvent(*this, [] { MenuController::ShowPopup<JourneyPopup>(); });
  }
  // Checked here to keep a needless entry out of the queue, and again when its turn comes, since
  // the day's reward may have been given by then.
  if (CanShowDailyRewardToday()) queue.EnqueueEvent(*this, [this] { GrantDailyReward(); });
  // Called even when nothing was added above, so entries queued elsewhere get their turn too.
  queue.ProcessNextEvent();
}

// A reward that waits behind another popup is queued again if the tab shows again meanwhile.
void LibraryPanel::GrantDailyReward() {
  if (CanShowDailyRewardToday()) {
    ShowDailyReward();
    MarkDailyRewardShown();
  } else {
    // No popup will close to move the queue on, and an action cannot do that itself.
    DelayedCall(*this, 0, [] { EventQueueManager::Instence().ProcessNextEvent(); });
  }
}

}  // namespace tesselko
