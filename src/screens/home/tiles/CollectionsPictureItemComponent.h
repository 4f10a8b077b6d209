#pragma once

#include "Tesselko.h"
#include "content/catalogue/HomeCategoryItemViewData.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace tesselko {

// A list row with one collection: its cover, name, number of pictures and lock. A tap opens the collection.
// TileLayout.h builds one.
class CollectionsPictureItemComponent : public Component {
public:
  static constexpr float CoverAspect = 2.444f;

  // Makes its first child answer taps, and sizes the row. Called once.
  void Init();
  // Keeps a copy. The cover stays when its address does.
  void SetItemData(const HomeCategoryItemViewData& itemData, int itemIndex = 0);
  // Empty before the first fill.
  std::string CurrentPictureUrl() const { return mItemData ? mItemData->PictureURL() : ""; }

  Handle<RawImage> mPicture;
  Handle<Node> mLockIcon;
  Handle<Text> mTxtImageCount;
  // Shows the name.
  Handle<Text> mTxtDesc;
  // The card, which spans the row but for its side margins.
  Handle<Node> content;

protected:
  void OnRectChanged() override { AdjustPictureSize(); }

private:
  void AdjustPictureSize();
  void SetPicture();
  void OnPictureClicked();

  std::optional<HomeCategoryItemViewData> mItemData;
  Tween _activeTween;
};

}  // namespace tesselko
