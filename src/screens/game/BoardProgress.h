#pragma once

namespace tesselko {

class Puzzle;

// How far a puzzle has come. Only pieces in their cells count.
struct BoardProgress {
  // Rounded down, so only a finished picture has 100.
  int percent = 0;
  bool hasWholeSide = false;
  bool hasWholeBorder = false;

  static BoardProgress Of(const Puzzle& puzzle);
  bool IsComplete() const { return percent == 100; }
};

}  // namespace tesselko
