/*
 * Logs a page-show event when the tab starts, and has the list refresh its progress each time the
 * tab is enabled.
 */
#include "screens/daily/DailyPanel.h"

#include "analytics/AppAnalyticEventName.h"
#include "analytics/AppAnalyticHandler.h"
#include "screens/daily/DailyTreeScrollView.h"

namespace tesselko {

void DailyPanel::Start() {
  TabOverlay::Start();
  AppAnalyticHandler::LogEvent(AppAnalyticEventName::daily_page_show);
}

void DailyPanel::OnEnable() {
  dailyTreeScrollView->RefreshProgress();
}

}  // namespace tesselko
