#pragma once

#include "samples/catalogue/PlayRadomWidget.h"
#include "samples/catalogue/TileSection.h"

namespace tesselko {

// A few built-in puzzles picked by chance, each at a piece count that has no saved game.
class PickRandomSection : public TileSection<PlayRadomWidget> {
private:
  void Fill() override;
};

}  // namespace tesselko
