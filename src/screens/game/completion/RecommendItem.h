#pragma once

#include "Tesselko.h"
#include "content/pictures/BasePictureItemViewData.h"
#include "engine/scene/Node.h"
#include "framework/kit/PictureFrame.h"

namespace tesselko {

// One recommended picture. A tap opens the piece-count chooser for it.
class RecommendItem : public Component {
public:
  explicit RecommendItem(PictureFrame& picture) : mPicture(picture) {}

  // Null empties the tile. Works while it is hidden.
  void SetItemData(const PictureItemPtr& itemData);
  // Only if its picture can be seen.
  void LogShowEvent() const;
  void OnPictureClicked() const;

private:
  Handle<PictureFrame> mPicture;
  PictureItemPtr mItemData;
};

}  // namespace tesselko
