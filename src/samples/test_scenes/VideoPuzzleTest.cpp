/*
 * Waits for the player's first start before cutting up the texture, ignores every later start, and
 * confines the pieces anew each time the puzzle reports its initialization.
 */
#include "samples/test_scenes/VideoPuzzleTest.h"

#include <utility>

#include "samples/test_scenes/TestPuzzle.h"

namespace tesselko {

void VideoPuzzleTest::Awake() {
  player->onStarted.Connect(*this, &VideoPuzzleTest::PlayerStarted);
  puzzle->OnPuzzleInitialized.Connect(*this, &VideoPuzzleTest::OnPuzzleInitialized);
}

void VideoPuzzleTest::PlayerStarted() {
  if (!std::exchange(initialized, true)) StartTestPuzzle(*puzzle, *settings, puzzleTexture);
}

void VideoPuzzleTest::OnPuzzleInitialized(bool) {
  RestrictPiecesTo(GetNode(), *puzzle);
}

}  // namespace tesselko
