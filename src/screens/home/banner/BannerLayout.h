#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"

namespace tesselko {

// A LibraryPageDailyItemView. Its card fills the node but for the screen's side margins.
void BuildDailyCard(Node& node);

// A LibraryPageView, as a row of the home list.
void BuildBannerCarousel(Node& node);

// How high a banner card is in a row of this width.
float BannerHeight(float rowWidth);

}  // namespace tesselko
