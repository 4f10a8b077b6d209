#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cutter/PuzzleData.h"
#include "cutter/PuzzleSettings.h"

namespace tesselko {

// The records that built-in content is authored as. They are shared, and do not change while the game runs.

class PuzzleInfoObject;
using PuzzleInfoPtr = std::shared_ptr<PuzzleInfoObject>;

struct EdgeObject {
  Edge edge;
};

struct PuzzleSettingsObject {
  PuzzleSettings puzzleSettings;
};
using PuzzleSettingsPtr = std::shared_ptr<const PuzzleSettingsObject>;

struct SerializedPuzzleDataObject {
  PuzzleData puzzleData;
};

using Category = std::vector<PuzzleInfoPtr>;

struct CategoryObject {
  std::string name;
  Category categoryObject;
};

}  // namespace tesselko
