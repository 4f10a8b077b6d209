#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"

namespace tesselko {

class Puzzle;

// Adds both tutorial managers to a scene that is being built, and lets every tray reach them.
void AddTutorials(Node& root);
// Has the tool tutorials hear of this puzzle's snaps.
void ReportToTutorials(Puzzle& puzzle);

}  // namespace tesselko
