/*
 * Shows one collection page on a recycled card and reports its showing and its tap. SetItemData
 * has to come first, since the other methods read mItemData. It writes the texts at once, and the
 * selected state stays off until the cover has arrived. LogShow is called by the carousel when its
 * nearest page changes.
 */
#include "screens/home/banner/LibraryPageCategoryItemView.h"

#include "analytics/AppAnalyticHandler.h"
#include "content/pictures/TextureService.h"
#include "framework/localization/Localize.h"
#include "framework/menu/MenuController.h"
#include "screens/collections/CollectionDetailOpenData.h"
#include "screens/collections/CollectionDetailPanel.h"
#include "screens/home/tiles/PictureFade.h"

namespace tesselko {
namespace {

constexpr const char* JumpPosition = "Collection";

}  // namespace

void LibraryPageCategoryItemView::SetItemData(BannerPagePtr itemData) {
  mItemData = std::move(itemData);
  mNameText->SetText(mItemData->GetName());
  mTypeText->SetText(Localize("Collections"));

  TextureService& textures = *TextureService::Instance();
  const std::string url = mItemData->PictureURL();
  // Goes before the request, so that it can't undo the selected state set by the callback.
  SetItemSelected(false);
  // Whether to fade is settled before the request, so a cover that was cached at that moment
  // appears without a fade.
  textures.RequestTexture(url, 0, true, *this, [this, url, fades = !textures.IsCacheTexture(url)](TexturePtr cover) {
    // This view may have been recycled for another page meanwhile.
    if (!cover || url != mItemData->PictureURL()) return;
    mImageSelect->SetTexture(std::move(cover));
    SetItemSelected(true);
    mImageSelect->SetAlpha(1);
    if (fades) FadePictureIn(*mImageSelect);
  });
}

void LibraryPageCategoryItemView::LogShow() {
  // The exchange runs only for an active view, so a call on an inactive one doesn't use up the
  // single report.
  if (!IsActiveAndEnabled() || std::exchange(hasLogShowEvent, true)) return;
  AppAnalyticHandler::LogEventBannerShow(mItemData.get(), mItemData->GetCode(), JumpPosition);
}

void LibraryPageCategoryItemView::OnPictureClicked() {
  using namespace Settings::InternalAppSettings;
  // This copy holds on to the tapped page for the report below, even if the card is given another
  // one during the switch.
  const BannerPagePtr page = mItemData;
  // Without an id there are no pictures to ask for, and nothing that could be bought.
  if (!page->sCategoryItemData->CategoryId) return;
  MenuController::SwitchFromToCanvas<CollectionDetailPanel>(MainMenuControllerName(), SubViewControllerName(),
                                                            CollectionDetailOpenData{.bannerItemData = page});
  AppAnalyticHandler::LogEventBannerClick(page.get(), page->GetCode(), JumpPosition);
}

}  // namespace tesselko
