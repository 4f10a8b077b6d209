#pragma once

#include "screens/home/tiles/BasePictureItemViewComponent.h"

namespace tesselko {

// A tile for a row that is put together by hand (CollectionDetailPictureItemList).
class CollectionDetailPictureItemComponent : public BasePictureItemViewComponent {};

}  // namespace tesselko
