#pragma once

#include "screens/journey/JourneyPanel.h"

namespace tesselko {

// Fills `page` with the background and the scrolling map, and gives the panel its templates. The lowest `bottomInset`
// units are left to the buttons, though the path runs on behind them.
void BuildJourneyMap(JourneyPanel& panel, Node& page, float bottomInset);

}  // namespace tesselko
