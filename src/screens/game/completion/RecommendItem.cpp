/*
 * Keeps its own copy of a picture, asks for the preview, and reports showings and taps from that
 * copy.
 */
#include "screens/game/completion/RecommendItem.h"

#include "screens/game/PicturePreview.h"
#include "screens/home/tiles/PictureActions.h"

namespace tesselko {

void RecommendItem::SetItemData(const PictureItemPtr& itemData) {
  mItemData = nullptr;
  mPicture->Clear();
  if (!itemData || itemData->PictureID().empty()) return;

  mItemData = itemData->Copy();
  mItemData->IsRecommend = true;

  // Each call makes a new copy, so a preview that arrives after the tile was refilled, even with
  // the same picture, no longer matches and is dropped.
  RequestPreview(mItemData->PictureID(), mItemData->PictureURL(), *this,
                 [this, requested = mItemData](TexturePtr texture) {
                   if (mItemData == requested) mPicture->SetPicture(std::move(texture));
                 });
}

void RecommendItem::LogShowEvent() const {
  // A texture comes only through the callback above, so mItemData is set whenever there is one.
  if (mPicture->GetTexture()) PictureActions::ReportShown(*mItemData);
}

void RecommendItem::OnPictureClicked() const {
  if (!mItemData) return;
  PictureActions::ReportClicked(*mItemData);
  PictureActions::OpenChooser(mItemData);
}

}  // namespace tesselko
