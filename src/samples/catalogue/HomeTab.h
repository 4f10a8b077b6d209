#pragma once

#include "framework/menu/TabOverlay.h"

namespace tesselko {

// The saved games and a few random puzzles. Its widgets do all the work.
class HomeTab : public TabOverlay {};

void BuildHomeTab(Node& node);

}  // namespace tesselko
