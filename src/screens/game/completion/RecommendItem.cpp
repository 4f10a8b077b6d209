#include "screens/game/completion/RecommendItem.h"

#include "analytics/AnalyticsAttribution.h"
#include "analytics/AppAnalyticEventName.h"
#include "analytics/AppAnalyticHandler.h"
#include "analytics/AttributionEventToken.h"
#include "content/catalogue/CategoryPictureLocalData.h"
#include "content/pictures/TextureService.h"
#include "framework/menu/MenuController.h"
#include "saves/Settings.h"
#include "screens/game/chooser/PuzzleChooseDiffcultPanel.h"

namespace tesselko {

void RecommendItem::SetItemData(const PictureItemPtr& itemData) {
  mItemData = nullptr;
  ShowTexture(nullptr);
  if (!itemData || itemData->PictureID().empty()) return;

  mItemData = itemData->Copy();
  mItemData->IsRecommend = true;

  TextureService& textures = *TextureService::Instance();
  if (CategoryPictureLocalData::Instance().HasPreSetPic(mItemData->PictureID())) {
    return ShowTexture(textures.GetTextureByPicId(mItemData->PictureID()));
  }
  textures.RequestTexture(mItemData->PictureURL(), TextureService::ThumbnailSize, false, *this,
                          [this, requested = mItemData](TexturePtr texture) {
                            if (mItemData == requested) ShowTexture(std::move(texture));
                          });
}

void RecommendItem::ShowTexture(TexturePtr texture) {
  mEmptyIcon->SetActive(!texture);
  mPicture->SetTexture(std::move(texture));
}

void RecommendItem::LogShowEvent() const {
  if (!mPicture->GetTexture()) return;
  AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::image_cover_show, mItemData.get());
  AnalyticsAttribution::TrackEvent(AttributionEventToken::image_cover_show);
}

void RecommendItem::OnPictureClicked() const {
  if (!mItemData) return;
  AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::image_cover_click, mItemData.get());
  AppAnalyticHandler::LogEventClickPicture(mItemData.get());
  AnalyticsAttribution::TrackEvent(AttributionEventToken::image_cover_click);

  MenuController::SwitchFromToCanvas<PuzzleChooseDiffcultPanel>(
      Settings::InternalAppSettings::SubViewControllerName(),
      Settings::InternalAppSettings::GameplayMenuControllerName(),
      ChooseDiffcultMenuOverlayOpenData{.itemData = mItemData});
}

}  // namespace tesselko
