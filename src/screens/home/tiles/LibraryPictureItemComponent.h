#pragma once

#include "screens/home/tiles/BasePictureItemViewComponent.h"

namespace tesselko {

// The tile of the home list, a collection's grid and the player's own lists.
class LibraryPictureItemComponent : public BasePictureItemViewComponent {};

}  // namespace tesselko
