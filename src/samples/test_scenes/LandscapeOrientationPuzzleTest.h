#pragma once

#include "engine/media/VideoPlayer.h"
#include "framework/menu/MenuOverlayOpenData.h"
#include "framework/repositories/ContentAssets.h"
#include "puzzle/tray/PuzzlePiecesPanel.h"

namespace tesselko {

// Runs a puzzle with nothing but the board and the tray, for trying them in a wide window.
class LandscapeOrientationPuzzleTest : public Component {
public:
  // Set before it wakes.
  Handle<Puzzle> puzzle;
  PuzzleSettingsPtr settings;
  Handle<PuzzlePiecesPanel> piecesPanel;
  // May stay empty.
  Handle<VideoPlayer> player;

  // Starts a new game with the picture of a GameOverlayOpenData. Other data is ignored.
  void InitializePuzzle(const AnyOpenData& itemData);

protected:
  void Awake() override;

private:
  // Has no effect: here it is InitializePuzzle that starts the game.
  void PlayerStarted() {}
  void OnPuzzleInitialized(bool reinitialized);
};

}  // namespace tesselko
