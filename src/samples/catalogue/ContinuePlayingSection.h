#pragma once

#include "samples/catalogue/ContinuePlayingWidget.h"
#include "samples/catalogue/TileSection.h"

namespace tesselko {

// The saved games of built-in puzzles. The game's own saves share their folder, and are passed over untouched.
class ContinuePlayingSection : public TileSection<ContinuePlayingWidget> {
private:
  void Fill() override;
};

}  // namespace tesselko
