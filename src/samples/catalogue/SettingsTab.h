#pragma once

#include "framework/menu/TabOverlay.h"

namespace tesselko {

// The option switches. Its widgets do all the work.
class SettingsTab : public TabOverlay {};

void BuildSettingsTab(Node& node);

}  // namespace tesselko
