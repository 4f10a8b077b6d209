#pragma once

#include <vector>

#include "framework/menu/MenuOverlay.h"
#include "puzzle/tray/PuzzlePiecesPanel.h"
#include "samples/gameplay/PuzzleImage.h"
#include "samples/gameplay/PuzzleImageToggle.h"
#include "samples/gameplay/PuzzleProgressWidget.h"

namespace tesselko {

class GameplayMenuController;

// The one screen of the sample gameplay canvas: a board, its tray, the progress and three buttons.
class PuzzleOverlay : public MenuOverlay {
public:
  void OnBack() override { SaveAndQuit(); }
  void SaveAndQuit();
  // Only a game that has a piece placed and is not finished.
  void SaveGame() const;
  // Brings the clusters to the top, and the loose pieces above them.
  void FilterPuzzlePieces() const;

  int PiecesInSpot() const { return piecesInSpot; }
  // Per cent, rounded down.
  int PuzzleProgress() const;

  Signal<> OnPuzzleComplete;

  Handle<Puzzle> puzzle;
  Handle<PuzzlePiecesPanel> puzzlePiecesPanel;
  Handle<PuzzlePanel> puzzlePanel;
  Handle<PuzzleImage> puzzleImage;
  // Bring in what is only needed while there are pieces to place.
  std::vector<Handle<TweenBase>> animations;
  Handle<PuzzleProgressWidget> puzzleProgressWidget;
  Handle<Button> backButton;
  Handle<PuzzleImageToggle> puzzleImageToggle;
  Handle<Button> filterPuzzlePiecesButton;

protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SaveGame(); }

private:
  void OnPuzzleInitialized(bool isRestart);
  void OnPuzzlePieceCreated(PuzzlePiece& piece);
  void OnPuzzleClearedValues();
  void CountPiecesInSpot();
  void SetPiecesInSpot(int count);
  bool IsComplete() const { return PuzzleProgress() == 100; }
  void PuzzleComplete();

  Handle<GameplayMenuController> gameplayMenuController;
  int piecesInSpot = 0;
};

}  // namespace tesselko
