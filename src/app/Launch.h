#pragma once

#include "app/GameOptions.h"

namespace tesselko {

// Sets the game up on a host that has just been made; its first scene loads in the first frame. Throws
// std::runtime_error, with a line fit to show the user, for a bad settings file or an unknown scene.
void Launch(const GameOptions& options);

}  // namespace tesselko
