#pragma once

#include "content/pictures/BasePictureItemViewData.h"

// What every cover of a picture does, be it a tile, a banner page or the continue card.
namespace tesselko::PictureActions {

void ReportShown(const BasePictureItemViewData& picture);
void ReportClicked(const BasePictureItemViewData& picture);

// Closes the top popup and slides the piece-count chooser in over whichever canvas is showing.
void OpenChooser(PictureItemPtr picture);

}  // namespace tesselko::PictureActions
