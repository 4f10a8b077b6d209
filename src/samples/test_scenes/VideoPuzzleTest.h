#pragma once

#include "engine/media/VideoPlayer.h"
#include "framework/repositories/ContentAssets.h"
#include "puzzle/board/Puzzle.h"

namespace tesselko {

// Cuts up a video when it first starts to play. The pieces go on showing it as it moves.
class VideoPuzzleTest : public Component {
public:
  // Set before it wakes.
  Handle<Puzzle> puzzle;
  PuzzleSettingsPtr settings;
  // What `player` draws into.
  TexturePtr puzzleTexture;
  Handle<VideoPlayer> player;

protected:
  void Awake() override;

private:
  void PlayerStarted();
  void OnPuzzleInitialized(bool reinitialized);

  bool initialized = false;
};

}  // namespace tesselko
