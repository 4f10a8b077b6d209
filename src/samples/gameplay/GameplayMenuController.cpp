/*
 * Runs the sample game from start to start. Play picks the settings, activates the canvas and
 * calls StartPuzzle, which resets the Next button and sets up the board. When the overlay reports
 * completion, the save is deleted and a routine offers the Next button after a delay. Pressing it
 * draws a random puzzle and goes through Play again. The button's CanvasGroup and tween are
 * fetched in Awake, so StartPuzzle relies on Awake having run.
 */
#include "samples/gameplay/GameplayMenuController.h"

#include "engine/core/Log.h"
#include "framework/repositories/DataHandler.h"
#include "samples/gameplay/PuzzleOverlay.h"
#include "saves/SaveGameService.h"
#include "saves/SettingsService.h"

namespace tesselko {

namespace Names = Settings::InternalAppSettings;

void GameplayMenuController::Awake() {
  MenuController::Awake();
  // Play is static and finds the canvas by this name, so the name is taken from the node itself.
  Names::GameplayMenuControllerName() = GetNode().Name();
  Settings::PuzzleSettings::PuzzlePanelRect() = GetNode().WorldRect();
  Log::Error("GameplayMenuController is the gameplay canvas: {}", GetNode().Name());

  GetOverlay<PuzzleOverlay>()->OnPuzzleComplete.Connect(*this, &GameplayMenuController::OnPuzzleComplete);
  nextButtonCanvasGroup = nextButton->GetNode().Get<CanvasGroup>();
  nextButtonTween = nextButton->GetNode().Get<TweenBase>();
  nextButton->onClick.Connect(*this, &GameplayMenuController::NextButtonOnClick);
}

void GameplayMenuController::OnDisable() {
  if (puzzle) puzzle->Clear();
  // Stops a pending offer, so the Next button does not come up after the canvas has gone.
  playNextRoutine.Stop();
}

void GameplayMenuController::Play(const PuzzleInfoObject& puzzleInfo, PuzzleSettingsPtr settings, bool tryLoad) {
  if (const auto save = tryLoad ? SaveGameService::LoadSavedGameData(puzzleInfo.id) : nullptr) {
    // The saved piece count wins only if the puzzle still has settings with that id. Otherwise the
    // caller's settings stay.
    if (PuzzleSettingsPtr saved = puzzleInfo.FindSettings(save->settingsId)) settings = std::move(saved);
  }
  const Handle canvas{GetMenuController<GameplayMenuController>(Names::GameplayMenuControllerName())};
  // Activated first, because StartPuzzle expects an active canvas.
  canvas->SetActive(true);
  canvas->StartPuzzle({.puzzleTexture = puzzleInfo.puzzleTexture,
                       .puzzleSettings = settings->puzzleSettings,
                       .seed = puzzleInfo.seed,
                       .puzzleId = puzzleInfo.id},
                      tryLoad);
}

void GameplayMenuController::StartPuzzle(const PuzzleSettingsPackage& puzzlePackage, bool tryLoad) {
  // The previous puzzle may have been completed less than PlayNextPuzzleDelay ago. Without this
  // its routine would show the Next button over the new game.
  playNextRoutine.Stop();
  SetNextButtonTouchable(false);
  nextButtonTween->StopTween(/*reset=*/true);

  currentPuzzle = PuzzleFactory::ToPuzzleDataPackage(puzzlePackage);
  // If no cut comes out of the package, currentPuzzle stays empty and the board is not
  // initialized.
  if (!currentPuzzle) return;
  // The three options are read anew at each start and handed over before Initialize, which sets up
  // the pieces.
  puzzle->SetFreeSnapEnabled(SettingsService::GetSettingValue(SettingsOptions::FreeSnap));
  puzzle->SetPiecesRotationEnabled(SettingsService::GetSettingValue(SettingsOptions::Rotation));
  puzzle->SetShuffleOnInitialized(SettingsService::GetSettingValue(SettingsOptions::ShufflePieces));
  puzzle->Initialize(puzzlePackage.picItemData, *currentPuzzle,
                     tryLoad ? SaveGameService::LoadSavedGameData(puzzlePackage.puzzleId) : nullptr,
                     Settings::PuzzleSettings::PuzzlePieceBoardSize);
}

void GameplayMenuController::OpenMainMenu() {
  SetActive(Names::MainMenuControllerName(), true);
}

void GameplayMenuController::OnPuzzleComplete() {
  SaveGameService::DeleteSavedGameData(currentPuzzle->puzzleData.puzzleId, currentPuzzle->puzzleData.settingsId);
  // The handle is kept so that a new start or a disabled canvas can cancel the wait.
  playNextRoutine = StartRoutine(OfferNextPuzzle());
}

Routine GameplayMenuController::OfferNextPuzzle() {
  co_await Wait(PlayNextPuzzleDelay);
  SetNextButtonTouchable(true);
  nextButtonTween->PlayForward(/*resetValue=*/true);
}

void GameplayMenuController::SetNextButtonTouchable(bool touchable) {
  // Fading alone would leave an invisible button that still catches touches, so both flags follow
  // the button's visibility.
  nextButtonCanvasGroup->SetBlocksRaycasts(touchable);
  nextButtonCanvasGroup->SetInteractable(touchable);
}

void GameplayMenuController::NextButtonOnClick() {
  CategoriesRepository playable = DataHandler::Instance()->GetCategoryRepository();
  std::erase_if(playable.categories, [](const CategoryObject& category) { return category.categoryObject.empty(); });
  const PuzzleInfoPtr next = playable.GetRandomPuzzleInfoObject();
  // With nothing to play the press has no effect, and the button stays for another try. The check
  // also keeps the random index below from being drawn for an empty list.
  if (!next || next->options.empty()) return;

  Play(*next, next->options[Random::Shared().Range(0, static_cast<int>(next->options.size()))], /*tryLoad=*/true);
  // After the start, which would cut it short.
  nextButtonTween->PlayBackward(/*resetValue=*/true);
}

}  // namespace tesselko
