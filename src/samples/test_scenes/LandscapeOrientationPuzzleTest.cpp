/*
 * Starts a test puzzle from the data it is given and, once the puzzle is initialized, fills the
 * tray and confines the pieces to its node's rectangle. Awake has to run before InitializePuzzle,
 * as it connects the handler for that second half.
 */
#include "samples/test_scenes/LandscapeOrientationPuzzleTest.h"

#include "engine/platform/Application.h"
#include "samples/test_scenes/TestPuzzle.h"
#include "saves/Settings.h"
#include "screens/game/GameOverlayOpenData.h"

namespace tesselko {

void LandscapeOrientationPuzzleTest::Awake() {
  if (player) player->onStarted.Connect(*this, &LandscapeOrientationPuzzleTest::PlayerStarted);
  puzzle->OnPuzzleInitialized.Connect(*this, &LandscapeOrientationPuzzleTest::OnPuzzleInitialized);
  Application::SetTargetFrameRate(Settings::InternalAppSettings::TargetFramerate);
}

void LandscapeOrientationPuzzleTest::InitializePuzzle(const AnyOpenData& itemData) {
  if (const auto game = itemData.As<GameOverlayOpenData>()) StartTestPuzzle(*puzzle, *settings, game->texture);
}

void LandscapeOrientationPuzzleTest::OnPuzzleInitialized(bool) {
  piecesPanel->Initialize(puzzle->PuzzlePieces());
  RestrictPiecesTo(GetNode(), *puzzle);
}

}  // namespace tesselko
