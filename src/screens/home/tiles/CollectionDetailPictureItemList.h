#pragma once

#include "screens/home/tiles/CollectionDetailPictureItemComponent.h"

namespace tesselko {

// A row whose tiles are put in place by its template.
class CollectionDetailPictureItemList : public Component {
public:
  void Init() {
    for (const auto& tile : mItemList) tile->Init();
  }

  std::vector<Handle<CollectionDetailPictureItemComponent>> mItemList;
};

}  // namespace tesselko
