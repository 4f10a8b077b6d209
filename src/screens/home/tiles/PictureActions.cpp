/*
 * Reports to analytics that a picture was shown or tapped, and opens the piece-count chooser for
 * it. Both reports go to AppAnalyticHandler and to AnalyticsAttribution, and a tap is logged with
 * one more picture event. The tiles report a tap before they check for a lock, so taps on locked
 * pictures are counted too.
 */
#include "screens/home/tiles/PictureActions.h"

#include "analytics/AnalyticsAttribution.h"
#include "analytics/AppAnalyticEventName.h"
#include "analytics/AppAnalyticHandler.h"
#include "analytics/AttributionEventToken.h"
#include "framework/menu/MenuController.h"
#include "screens/game/chooser/ChooseDiffcultMenuOverlayOpenData.h"
#include "screens/game/chooser/PuzzleChooseDiffcultPanel.h"

namespace tesselko::PictureActions {

void ReportShown(const BasePictureItemViewData& picture) {
  AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::image_cover_show, &picture);
  AnalyticsAttribution::TrackEvent(AttributionEventToken::image_cover_show);
}

void ReportClicked(const BasePictureItemViewData& picture) {
  AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::image_cover_click, &picture);
  AppAnalyticHandler::LogEventClickPicture(&picture);
  AnalyticsAttribution::TrackEvent(AttributionEventToken::image_cover_click);
}

void OpenChooser(PictureItemPtr picture) {
  using namespace Settings::InternalAppSettings;
  // Comes before the switch, so the popup is told to go back before the chooser opens. Without a
  // popup controller this step is skipped.
  if (auto* popups = MenuController::GetMenuController(PopupMenuControllerName())) popups->GoBack(true);
  MenuController::SwitchFromToCanvas<PuzzleChooseDiffcultPanel>(
      SubViewControllerName(), GameplayMenuControllerName(),
      ChooseDiffcultMenuOverlayOpenData{.itemData = std::move(picture)});
}

}  // namespace tesselko::PictureActions
