/*
 * Fills a picture tile and brings in its picture. SetItemData refreshes the badge and tags on
 * every fill, but empties the picture and asks for a new one only when it is given another
 * descriptor. The answer reaches a callback that drops it if the tile has moved on, and otherwise
 * ShowPicture puts it in place, reports it and sees to the placeholder. Taps do nothing until Init
 * has connected them.
 */
#include "screens/home/tiles/BasePictureItemViewComponent.h"

#include "content/catalogue/CategoryPictureLocalData.h"
#include "content/pictures/TextureService.h"
#include "engine/ui/Button.h"
#include "framework/localization/Localize.h"
#include "framework/popups/ToastPopup.h"
#include "saves/SaveAppService.h"
#include "saves/SaveGameService.h"
#include "screens/home/tiles/PictureActions.h"
#include "screens/home/tiles/PictureFade.h"
#include "screens/home/tiles/ProgressText.h"

namespace tesselko {

void BasePictureItemViewComponent::Init() {
  GetNode().GetOrAdd<Button>().onClick.Connect(*this, &BasePictureItemViewComponent::OnPictureClicked);
}

void BasePictureItemViewComponent::SetItemData(PictureItemPtr itemData, float /*loadDelay*/, float showDelay) {
  // Has to be worked out before the move below replaces mItemData.
  const bool isAnother = itemData != mItemData;
  mItemData = std::move(itemData);

  ShowProgress();
  ShowView();
  mTagNew->SetActive(mItemData->IsNew());
  if (mTagVidio) mTagVidio->SetActive(!mItemData->VideoURL().empty());
  mTagFree->SetActive(mItemData->IsFree);
  if (!isAnother) return;

  // A fade still running would go on changing the alpha that is set to 0 here.
  ResetTween();
  placeholder->SetActive(true);
  // An empty texture is also the sign for onLoaded that no picture has been put in place yet.
  mPicture->SetTexture(nullptr);
  mPicture->SetAlpha(0);
  SetPicture(showDelay);
}

void BasePictureItemViewComponent::ShowProgress() {
  const auto played = SaveAppService::GetPlayedGameByID(mItemData->PictureID());
  // An entry among the played games is not enough: without a saved game that loads, the whole
  // badge is hidden.
  const bool hasSave = played && SaveGameService::LoadSavedGameData(played->PuzzleId);
  mObjProgressGroup->SetActive(hasSave);
  if (!hasSave) return;

  // A TotalCount of 0 never counts as finished. The tile then shows a percentage, which
  // ProgressText gives as "1%".
  const bool isComplete = played->TotalCount > 0 && played->IsFinished();
  mObjCompleteIcon->SetActive(isComplete);
  mObjPercent->SetActive(!isComplete);
  if (!isComplete) mProgress->SetText(ProgressText(played->PlacedCount, played->TotalCount));
}

void BasePictureItemViewComponent::SetPicture(float showDelay) {
  const std::string pictureId = mItemData->PictureID();
  const bool isPreset = CategoryPictureLocalData::Instance().HasPreSetPic(pictureId);
  // By the time it arrives the tile may have been recycled. Pictures without an id differ only in their address.
  auto onLoaded = [this, pictureId, url = CurrentPictureUrl(),
                   fades = showDelay != 0 && !isPreset](TexturePtr texture) {
    const bool isStillShown = mItemData->PictureID() == pictureId && CurrentPictureUrl() == url;
    // A tile that goes from picture A to B and back to A has asked for A twice. The first answer
    // is shown, and the second finds a texture in place and is dropped, so it neither fades in nor
    // is reported again.
    if (texture && isStillShown && !mPicture->GetTexture()) ShowPicture(std::move(texture), fades);
  };

  TextureService& textures = *TextureService::Instance();
  // Preset pictures are asked for by id and appear without a fade, whatever showDelay is.
  if (isPreset) {
    textures.RequestTextureByPicId(pictureId, *this, std::move(onLoaded));
  } else {
    textures.RequestTexture(CurrentPictureUrl(), TextureService::ThumbnailSize, false, *this, std::move(onLoaded));
  }
}

void BasePictureItemViewComponent::ShowPicture(TexturePtr texture, bool fades) {
  mPicture->SetTexture(std::move(texture));
  // Undoes the alpha of 0 from SetItemData. FadePictureIn sets it back to 0 when it does fade.
  mPicture->SetColor(Color::White());
  PictureActions::ReportShown(*mItemData);

  if (fades) _activeTween = FadePictureIn(*mPicture);
  // No tween is active when the picture is not to fade or the device is of the low tier. The
  // placeholder then goes at once, as no completion would come to hide it.
  if (_activeTween.IsActive()) {
    _activeTween.OnComplete(*this, [this] { placeholder->SetActive(false); });
  } else {
    placeholder->SetActive(false);
  }
}

void BasePictureItemViewComponent::OnPictureClicked() {
  if (!mItemData || mItemData->PictureID().empty()) return;
  PictureActions::ReportClicked(*mItemData);

  // Only pictures of a collection can be locked, and a free one opens even while its collection is
  // locked.
  const bool isLocked =
      mItemData->IsCollection && !mItemData->IsFree && !SaveAppService::IsUnlockCollection(mItemData->CategoryID());
  if (isLocked) {
    ShowToast(Localize("Please unlock this collection first."));
  } else {
    PictureActions::OpenChooser(mItemData);
  }
}

}  // namespace tesselko
