/*
 * Shows one collection and sells it for stars. Open stores the data, hands the pictures to the
 * grid view and calls UpdateView, which decides on the buy button and requests the cover.
 * UpdateView runs again when the panel is enabled and after a purchase, so it has to cope with
 * repeated calls and with no collection yet.
 */
#include "screens/collections/CollectionDetailPanel.h"

#include "content/pictures/TextureService.h"
#include "framework/localization/Localize.h"
#include "framework/menu/MenuController.h"
#include "framework/popups/ToastPopup.h"
#include "saves/SaveAppService.h"
#include "screens/collections/CollectionDetailGridView.h"
#include "screens/home/GemGroupItem.h"

namespace tesselko {
namespace {

// One page holds a whole collection.
constexpr int PageSize = 100;

// The id is tested first, so the -1 of a missing collection never reaches the save data. A
// collection with a price of 0 gets no button.
bool IsForSale(const CollectionDetailOpenData& collection) {
  const int id = collection.CategoryID();
  return id >= 0 && collection.GetDiamandCount() > 0 && !SaveAppService::IsCategoryUnlocked(id);
}

}  // namespace

void CollectionDetailPanel::Open(AnyOpenData openData) {
  MenuOverlay::Open(openData);
  auto collection = openData.As<CollectionDetailOpenData>();
  if (!collection) return;

  // Must be stored before ShowView and UpdateView, which both read from it.
  mOpenData = std::move(collection);
  const int id = mOpenData->CategoryID();
  mGridView->ShowView(SaveAppService::IsCategoryUnlocked(id), id, 1, PageSize, *mOpenData);
  // Removes the previous collection's cover, which would otherwise stay up until the new one
  // arrives, or for good if it has none.
  mListBG->Clear();
  UpdateView();
}

void CollectionDetailPanel::UpdateView() {
  if (!mOpenData) return;
  btnBuy->GetNode().SetActive(IsForSale(*mOpenData));

  const std::string url = mOpenData->GetPictureURL();
  if (url.empty()) return;
  TextureService& textures = *TextureService::Instance();
  // isLate is settled before the request: a cover that is already cached appears at once, and one
  // that has to be loaded fades in.
  textures.RequestTexture(url, 0, false, *this,
                          [this, url, isLate = !textures.IsCacheTexture(url)](TexturePtr texture) {
                            // Another collection may have been opened while the texture loaded, so
                            // an answer for a different URL is dropped, as is one without a
                            // texture.
                            if (texture && url == mOpenData->GetPictureURL()) ShowCover(std::move(texture), isLate);
                          });
}

void CollectionDetailPanel::ShowCover(TexturePtr texture, bool fadeIn) {
  // Repeated UpdateView calls bring the same texture again; stopping here avoids a second fade.
  if (texture == mListBG->GetTexture()) return;
  const Vec2 pixels{texture->Size()};
  Node& picture = mListBG->Picture().GetNode();
  // Keeps the width and fits the height to the texture's shape: 1000 wide with an 800 x 600
  // texture gives 1000 * 600 / 800 = 750.
  picture.SetHeight(picture.Size().x * pixels.y / pixels.x);
  mListBG->SetPicture(std::move(texture), fadeIn);
}

void CollectionDetailPanel::OnBuyCollectionClicked() {
  if (!mOpenData) return;
  const bool isOwned = SaveAppService::BuyCategory({.CategoryId = mOpenData->CategoryID(),
                                                    .PictureURL = mOpenData->GetPictureURL(),
                                                    .Count = mOpenData->GetImageCount(),
                                                    .Diamond = mOpenData->GetDiamandCount(),
                                                    .Name = mOpenData->GetName()});
  if (!isOwned) {
    ShowToast(Localize("Not enough stars. Complete puzzles to earn more."));
    return;
  }
  // The collection now counts as unlocked, so this hides the buy button.
  UpdateView();
  gemGroupItem->RefrashGemCount();
}

void CollectionDetailPanel::OnClickBack() {
  using namespace Settings::InternalAppSettings;
  MenuController::SwitchBackToCanvas(SubViewControllerName(), MainMenuControllerName());
}

}  // namespace tesselko
