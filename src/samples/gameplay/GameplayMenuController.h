#pragma once

#include <optional>

#include "engine/ui/CanvasGroup.h"
#include "framework/menu/MenuController.h"
#include "framework/repositories/PuzzleInfoObject.h"
#include "puzzle/board/Puzzle.h"
#include "puzzle/board/PuzzleSettingsPackage.h"

namespace tesselko {

// The sample gameplay canvas: plays the built-in puzzles on its PuzzleOverlay, one after another.
class GameplayMenuController : public MenuController {
public:
  static constexpr Seconds PlayNextPuzzleDelay = 1;

  // Brings in the scene's sample canvas and starts a built-in puzzle on it. A puzzle has one save, and with `tryLoad`
  // that is resumed at its own piece count, whatever `settings` says.
  static void Play(const PuzzleInfoObject& puzzleInfo, PuzzleSettingsPtr settings, bool tryLoad);

  // The canvas is active.
  void StartPuzzle(const PuzzleSettingsPackage& puzzlePackage, bool tryLoad);
  void OpenMainMenu();

  const std::optional<PuzzleDataPackage>& CurrentPuzzle() const { return currentPuzzle; }

  Handle<Puzzle> puzzle;
  // Its node has a CanvasGroup, and a tween that brings it in.
  Handle<Button> nextButton;

protected:
  void Awake() override;
  void OnDisable() override;

private:
  void OnPuzzleComplete();
  Routine OfferNextPuzzle();
  void SetNextButtonTouchable(bool touchable);
  void NextButtonOnClick();

  Handle<CanvasGroup> nextButtonCanvasGroup;
  Handle<TweenBase> nextButtonTween;
  TaskHandle playNextRoutine;
  std::optional<PuzzleDataPackage> currentPuzzle;
};

// Builds the canvas under a scene's root, hidden until a puzzle is played. Touches need an InputGestureService.
GameplayMenuController& BuildGameplayCanvas(Node& root);

}  // namespace tesselko
