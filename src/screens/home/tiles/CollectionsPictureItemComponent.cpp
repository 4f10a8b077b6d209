/*
 * Fills the row of a collection and opens that collection on a tap. SetItemData writes the texts
 * and the lock on each fill, but starts a new cover request only if the address has changed or no
 * cover is in place yet. The callback checks the address again when the cover arrives, since the
 * row may show another collection by then.
 */
#include "screens/home/tiles/CollectionsPictureItemComponent.h"

#include "content/pictures/TextureService.h"
#include "engine/ui/Button.h"
#include "framework/menu/MenuController.h"
#include "saves/SaveAppService.h"
#include "screens/collections/CollectionDetailOpenData.h"
#include "screens/collections/CollectionDetailPanel.h"
#include "screens/home/tiles/PictureFade.h"

namespace tesselko {

void CollectionsPictureItemComponent::Init() {
  GetNode().Child(0).GetOrAdd<Button>().onClick.Connect(*this, &CollectionsPictureItemComponent::OnPictureClicked);
  AdjustPictureSize();
}

void CollectionsPictureItemComponent::AdjustPictureSize() {
  // The height follows from the card's width, not the row's: a card 880 wide makes the row about
  // 360 high.
  GetNode().SetHeight(content->Size().x / CoverAspect);
}

void CollectionsPictureItemComponent::SetItemData(const HomeCategoryItemViewData& itemData, int /*itemIndex*/) {
  // Read before mItemData is replaced, because CurrentPictureUrl takes the old address from it.
  const bool hasCover = mPicture->GetTexture() && itemData.PictureURL() == CurrentPictureUrl();
  mItemData = itemData;
  mTxtDesc->SetText(itemData.GetName());
  mTxtImageCount->SetText(std::to_string(itemData.GetImageCount()));
  mLockIcon->SetActive(!SaveAppService::IsCategoryUnlocked(itemData.GetCategotyID()));
  if (!hasCover) SetPicture();
}

void CollectionsPictureItemComponent::SetPicture() {
  _activeTween.Kill();
  mPicture->SetTexture(nullptr);
  mPicture->SetAlpha(0);
  const std::string url = CurrentPictureUrl();
  TextureService::Instance()->RequestTexture(url, 0, true, *this, [this, url](TexturePtr texture) {
    // A refill before the cover has arrived asks for the same address again. The first answer is
    // used, and a later one stops here instead of starting the fade anew.
    if (!texture || url != CurrentPictureUrl() || mPicture->GetTexture()) return;
    mPicture->SetTexture(std::move(texture));
    _activeTween = FadePictureIn(*mPicture);
  });
}

void CollectionsPictureItemComponent::OnPictureClicked() {
  using namespace Settings::InternalAppSettings;
  if (!mItemData) return;
  MenuController::SwitchFromToCanvas<CollectionDetailPanel>(MainMenuControllerName(), SubViewControllerName(),
                                                            CollectionDetailOpenData{.itemData = *mItemData});
}

}  // namespace tesselko
