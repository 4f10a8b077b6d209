/*
 * Follows one puzzle from set-up to completion. When the board is initialized, the overlay fills
 * the tray, sets the guide picture, brings in the tools and counts the placed pieces. Each snap
 * leads to a new count, which updates the percentage and, on first reaching 100, plays the tools
 * out and emits OnPuzzleComplete. Clearing the board sets the count and the tweens back. Leaving,
 * pausing and quitting all save through SaveGame.
 */
#include "samples/gameplay/PuzzleOverlay.h"

#include <algorithm>

#include "framework/audio/AudioService.h"
#include "puzzle/board/SaveRunningGame.h"
#include "samples/gameplay/GameplayMenuController.h"
#include "samples/gameplay/TurnOnTap.h"
#include "saves/SaveAppService.h"

namespace tesselko {
namespace {

constexpr float ConnectVolume = 0.4f;
constexpr float RotateVolume = 0.3f;

// Makes a handler that stays silent unless the player caused the event, so turns and joins of any
// other origin make no sound. It fits both signals, as they pass the same arguments.
auto SoundForPlayer(const char* name, float volume) {
  return [name, volume](PuzzlePiece&, PuzzlePieceEventOrigin origin) {
    if (origin == PuzzlePieceEventOrigin::Player) PlaySfx(name, volume);
  };
}

}  // namespace

void PuzzleOverlay::Awake() {
  MenuOverlay::Awake();
  // Null under any other kind of controller, which is why SaveAndQuit tests it.
  gameplayMenuController = dynamic_cast<GameplayMenuController*>(GetMenuController());
  puzzle->OnPuzzleInitialized.Connect(*this, &PuzzleOverlay::OnPuzzleInitialized);
  puzzle->OnPuzzlePieceCreated.Connect(*this, &PuzzleOverlay::OnPuzzlePieceCreated);
  puzzle->OnPuzzleClearedValues.Connect(*this, &PuzzleOverlay::OnPuzzleClearedValues);
  puzzle->OnPuzzleSnap.Connect(*this, &PuzzleOverlay::CountPiecesInSpot);
  backButton->onClick.Connect(*this, &PuzzleOverlay::OnBack);
  puzzleImageToggle->OnStateChanged.Connect(*puzzleImage, &PuzzleImage::SetState);
  filterPuzzlePiecesButton->onClick.Connect(*this, [this] { FilterPuzzlePieces(); });
}

void PuzzleOverlay::OnPuzzleInitialized(bool /*isRestart*/) {
  // A puzzle that starts assembled has nothing for the tray.
  if (!puzzle->StartAssembled()) puzzlePiecesPanel->Initialize(puzzle->PuzzlePieces());
  puzzleImage->SetImage(puzzle->PuzzleTexture(), puzzle->PuzzleTextureRect());
  for (TweenBase* animation : animations) animation->PlayForward(/*resetValue=*/false);
  // Shows the right percentage from the start, also for a resumed game.
  CountPiecesInSpot();
}

void PuzzleOverlay::OnPuzzlePieceCreated(PuzzlePiece& piece) {
  // Pieces are connected one by one as they are created, since they do not exist yet when Awake
  // runs.
  piece.OnSnappedToPuzzleCluster.Connect(*this, SoundForPlayer("puzzle-piece-connected", ConnectVolume));
  piece.OnRotated.Connect(*this, SoundForPlayer("puzzle-piece-rotate", RotateVolume));
  piece.GetNode().Add<TurnOnTap>();
}

void PuzzleOverlay::OnPuzzleClearedValues() {
  // Back to zero, so the next puzzle does not count as complete already and can report its own
  // completion.
  SetPiecesInSpot(0);
  for (TweenBase* animation : animations) SetTweenState(*animation, false, /*animate=*/false);
}

// Counted afresh, since a resumed game has pieces that were placed without any event.
void PuzzleOverlay::CountPiecesInSpot() {
  // Read before the count changes. Completion is announced only on the step from unfinished to
  // finished, so a later recount of a full board does not announce it again.
  const bool wasComplete = IsComplete();
  SetPiecesInSpot(static_cast<int>(std::ranges::count(puzzle->PuzzlePieces(), PuzzlePieceState::Board,
                                                      [](const PuzzlePiece* piece) { return piece->State(); })));
  if (IsComplete() && !wasComplete) PuzzleComplete();
}

void PuzzleOverlay::SetPiecesInSpot(int count) {
  piecesInSpot = count;
  puzzleProgressWidget->SetValue(PuzzleProgress());
}

int PuzzleOverlay::PuzzleProgress() const {
  const int total = puzzle->GetPiecesCount();
  // Whole-number division rounds down: 23 of 24 pieces give 2300 / 24 = 95. So 100 is reached only
  // with all pieces in place, which IsComplete relies on. A board without pieces gives 0 and
  // avoids a division by zero.
  return total > 0 ? 100 * piecesInSpot / total : 0;
}

void PuzzleOverlay::PuzzleComplete() {
  puzzlePanel->PuzzleComplete();
  for (TweenBase* animation : animations) animation->PlayBackward(/*resetValue=*/false);
  // Emitted last, when the count and the tweens are already up to date. The controller then
  // deletes the save and schedules the Next button.
  OnPuzzleComplete.Emit();
}

void PuzzleOverlay::SaveAndQuit() {
  // Saved before the menu opens, because the gameplay canvas clears its puzzle when it is
  // disabled.
  SaveGame();
  if (gameplayMenuController) gameplayMenuController->OpenMainMenu();
}

// Saving a finished game would bring back the save that its completion deleted.
void PuzzleOverlay::SaveGame() const {
  if (PuzzleProgress() == 0 || IsComplete()) return;
  SaveGameService::SaveGame(*puzzle, PuzzleProgress());
  // The game lists every played picture among the player's own, where it could neither show nor open this one.
  SaveAppService::DeletePlayedGameData(puzzle->GetPuzzleData()->puzzleId, {});
}

void PuzzleOverlay::OnApplicationPause(bool paused) {
  if (paused) SaveGame();
}

void PuzzleOverlay::FilterPuzzlePieces() const {
  // Each call moves a piece above its siblings, so the pass that runs last ends on top. With A
  // single, B in a cluster and C single, the order becomes B, A, C. Pieces on the board or in the
  // tray are not moved.
  for (const bool inCluster : {true, false}) {
    for (const PuzzlePiece* piece : puzzle->PuzzlePieces()) {
      const bool isLoose = piece->State() == PuzzlePieceState::Overlay;
      if (isLoose && (piece->Cluster() != nullptr) == inCluster) piece->GetNode().SetAsLastSibling();
    }
  }
}

}  // namespace tesselko
