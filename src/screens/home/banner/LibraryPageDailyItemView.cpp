/*
 * Shows a day's picture and its date on a card, in the carousel or outside it. SetItemData decides
 * how much work a page needs: none, just the date and the reports, or a new download, which
 * SetPicture finishes as a coroutine. Downloads share one task handle, and the old one is stopped
 * before the card is cleared for the next.
 */
#include "screens/home/banner/LibraryPageDailyItemView.h"

#include "analytics/AppAnalyticHandler.h"
#include "content/net/NetDataManager.h"
#include "content/pictures/TextureService.h"
#include "engine/core/DateTime.h"
#include "framework/localization/MonthNames.h"
#include "framework/menu/MenuController.h"
#include "screens/game/chooser/ChooseDiffcultMenuOverlayOpenData.h"
#include "screens/game/chooser/PuzzleChooseDiffcultPanel.h"
#include "screens/home/tiles/PictureActions.h"
#include "screens/home/tiles/PictureFade.h"

namespace tesselko {
namespace {

constexpr const char* JumpPosition = "Daily";

}  // namespace

void LibraryPageDailyItemView::SetItemData(const PictureItemPtr& itemData, bool isFromBanner, bool forceRefresh) {
  // Null or data of another type gives a null page here and leaves the card as it was.
  auto page = std::dynamic_pointer_cast<HomeBannerCategoryItemViewData>(itemData);
  if (!page) return;
  // Compared by URL and not by pointer, because a newly made page can stand for the same picture.
  // It is worked out before mItemData is replaced below.
  const bool isSamePicture = mItemData && page->PictureURL() == mItemData->PictureURL();
  if (isSamePicture && !forceRefresh) return;

  mItemData = std::move(page);
  IsFromBanner = isFromBanner;
  ShowDate();
  // The carousel forces a refresh whenever it fills this page, so coming round to the same picture
  // counts as another show.
  if (isFromBanner && HasPicture()) AppAnalyticHandler::LogEventBannerShow(mItemData.get(), "", JumpPosition);

  // The carousel comes round to this page again and again: its picture is decoded once.
  if (isSamePicture && mImageSelect->GetTexture()) return PictureActions::ReportShown(*mItemData);
  // This is also reached for the same picture while its texture has yet to arrive; the running
  // download is then dropped and begun again.
  pictureRequest.Stop();
  mImageSelect->SetTexture(nullptr);
  SetItemSelected(false);
  if (HasPicture()) pictureRequest = StartTask(SetPicture(mItemData->PictureURL()));
}

void LibraryPageDailyItemView::ShowDate() {
  const auto date = DateTime::Parse(mItemData->GetName());
  // A name that doesn't parse as a date leaves both labels untouched.
  if (!date) return;
  mMonthText->SetText(LocalizedMonthName(date->month));
  mDayText->SetText(std::to_string(date->day));
}

// Takes the URL by value, so the coroutine owns it across the wait.
Routine LibraryPageDailyItemView::SetPicture(std::string url) {
  auto picture = co_await NetDataManager::Instance().DownLoadPictureTexture(url, TextureService::ThumbnailSize);
  // After a failure the card stays blank and unselected, and nothing here tries again until
  // SetItemData comes with another picture or with `forceRefresh`.
  if (!picture.result) co_return;
  mImageSelect->SetTexture(std::move(picture.result));
  SetItemSelected(true);
  FadePictureIn(*mImageSelect);
  PictureActions::ReportShown(*mItemData);
}

void LibraryPageDailyItemView::OnPictureClicked() {
  using namespace Settings::InternalAppSettings;
  if (!HasPicture()) return;
  const BannerPagePtr page = mItemData;
  PictureActions::ReportClicked(*page);
  MenuController::SwitchFromToCanvas<PuzzleChooseDiffcultPanel>(
      MainMenuControllerName(), GameplayMenuControllerName(),
      ChooseDiffcultMenuOverlayOpenData{.itemData = page, .mHomeBannerItemData = page});
  if (IsFromBanner) AppAnalyticHandler::LogEventBannerClick(page.get(), "", JumpPosition);
}

}  // namespace tesselko
