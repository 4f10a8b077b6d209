#pragma once

#include <vector>

#include "Tesselko.h"
#include "engine/scene/Node.h"
#include "framework/repositories/ContentAssets.h"

namespace tesselko {

// A whole small game on the puzzle engine alone, with no server, ads or rewards: a catalogue of the preset pictures in
// three tabs, and a canvas to play them on.
void BuildSamplesScene(Node& root);
// The same with other pictures.
void BuildSampleGame(Node& root, std::vector<CategoryObject> categories);

}  // namespace tesselko
