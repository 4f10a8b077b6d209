#pragma once

#include "Tesselko.h"
#include "content/pictures/BasePictureItemViewData.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace tesselko {

// A tile of a picture list: the picture, the player's progress on it and its tags. A tap opens the piece-count
// chooser. TileLayout.h builds one.
class BasePictureItemViewComponent : public Component {
public:
  // Makes it answer taps. Called once; a tile row does it for its own tiles.
  void Init();

  // The descriptor that is already shown keeps its picture and has only its badge and tags refreshed. A picture that
  // has to be loaded fades in unless `showDelay` is 0.
  void SetItemData(PictureItemPtr itemData, float loadDelay, float showDelay);
  const PictureItemPtr& ItemData() const { return mItemData; }
  // Empty before the first fill.
  std::string CurrentPictureUrl() const { return mItemData ? mItemData->PictureURL() : ""; }

  void ResetTween() { _activeTween.Kill(); }
  void Reset() { ResetTween(); }
  // There is nothing to cancel: a picture that arrives late is recognised and dropped.
  void ResetTask() {}

  Handle<RawImage> mPicture;
  Handle<Node> mTagNew;
  // May be missing.
  Handle<Node> mTagVidio;
  Handle<Node> mTagFree;
  // Holds the completed mark and the percentage, of which one shows.
  Handle<Node> mObjProgressGroup;
  Handle<Node> mObjCompleteIcon;
  Handle<Node> mObjPercent;
  Handle<Text> mProgress;
  // Shows until the picture has arrived.
  Handle<Node> placeholder;

protected:
  // On every fill.
  virtual void ShowView() {}

  PictureItemPtr mItemData;

private:
  void ShowProgress();
  void SetPicture(float showDelay);
  void ShowPicture(TexturePtr texture, bool fades);
  void OnPictureClicked();

  Tween _activeTween;
};

}  // namespace tesselko
