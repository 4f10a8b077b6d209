/*
 * Logs a page-show event when the tab starts, after the base class has run its own start.
 */
#include "screens/collections/CollectionsPanel.h"

#include "analytics/AppAnalyticEventName.h"
#include "analytics/AppAnalyticHandler.h"

namespace tesselko {

void CollectionsPanel::Start() {
  TabOverlay::Start();
  AppAnalyticHandler::LogEvent(AppAnalyticEventName::collections_page_show);
}

}  // namespace tesselko
