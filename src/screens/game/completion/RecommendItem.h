#pragma once

#include "Tesselko.h"
#include "content/pictures/BasePictureItemViewData.h"
#include "engine/scene/Node.h"
#include "engine/ui/RawImage.h"

namespace tesselko {

// One recommended picture. A tap opens the piece-count chooser for it.
class RecommendItem : public Component {
public:
  RecommendItem(RawImage& picture, Node& emptyIcon) : mPicture(picture), mEmptyIcon(emptyIcon) {}

  // Null empties the tile. Works while it is hidden.
  void SetItemData(const PictureItemPtr& itemData);
  // Only if its picture can be seen.
  void LogShowEvent() const;
  void OnPictureClicked() const;

private:
  void ShowTexture(TexturePtr texture);

  Handle<RawImage> mPicture;
  Handle<Node> mEmptyIcon;
  PictureItemPtr mItemData;
};

}  // namespace tesselko
