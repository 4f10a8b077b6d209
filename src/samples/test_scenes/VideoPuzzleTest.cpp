#include "samples/test_scenes/VideoPuzzleTest.h"

#include <utility>

#include "samples/test_scenes/TestPuzzle.h"

namespace tesselko {

void VideoPuzzleTest::PlayerStarted() {
  if (!std::exchange(initialized, true)) StartTestPuzzle(*puzzle, *settings, puzzleTexture);
}

}  // namespace tesselko
