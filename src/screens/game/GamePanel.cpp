/*
 * Runs a game from opening to leaving, steered by the phase. Open checks the data and starts the
 * game, at once or after a delay; StartPuzzle cuts the picture and finds a save, and
 * OnPuzzleInitialized begins play once the board is ready. The last piece leads through
 * PuzzleComplete and the completion sequence to RecordCompletion. Callbacks and saves that come in
 * the wrong phase are dropped, so each step must set the phase before it calls anything that may
 * depend on it.
 */
#include "screens/game/GamePanel.h"

#include "ads/AdMediationWrapper.h"
#include "analytics/PlayTimeCounter.h"
#include "content/pictures/TextureService.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "framework/localization/GameTypeTexts.h"
#include "framework/menu/MenuController.h"
#include "framework/popups/ToastPopup.h"
#include "framework/quality/DeviceQualityManager.h"
#include "framework/repositories/DataHandler.h"
#include "framework/util/GameUtil.h"
#include "progress/journey/JourneyDataManager.h"
#include "progress/tutorials/NewbeeManager.h"
#include "progress/tutorials/NewbieToolManager.h"
#include "puzzle/board/Puzzle.h"
#include "puzzle/board/PuzzleSettingsPackage.h"
#include "puzzle/board/SaveRunningGame.h"
#include "puzzle/input/InputGestureService.h"
#include "puzzle/tray/PuzzlePiecesPanel.h"
#include "saves/GameState.h"
#include "saves/Settings.h"
#include "saves/SettingsGameManager.h"
#include "screens/game/BoardProgress.h"
#include "screens/game/PieceCounts.h"
#include "screens/game/SnapFeedback.h"
#include "screens/game/completion/CompletionRewards.h"
#include "screens/game/completion/CompletionSequence.h"
#include "screens/game/completion/CompletionVideoPlayer.h"
#include "screens/game/completion/GameOverView.h"

namespace tesselko {
namespace {

constexpr Seconds StartDelay = 0.4f;
constexpr Color MaskColor = Color::Hex(0xEDECEE);
constexpr Seconds MaskFadeTime = 0.25f;

constexpr std::string_view PrefPrefix = "mode_first_played_";
constexpr Seconds FirstPlayToastTime = 3.5f;

// Explains each of the journey's game types, once in the life of the installation.
void TryShowFirstPlayToast() {
  if (!GameState::IsJourneyGame()) return;
  const GameType type = GameState::CurrentGameType();
  const std::string key = fmt::format("{}{}", PrefPrefix, GameState::NameOf(type));
  if (Preferences::GetInt(key) == 1) return;
  // Marked and flushed before the toast appears, so a run that ends while it shows does not bring
  // it back.
  Preferences::SetInt(key, 1);
  Preferences::Flush();
  ShowToast(GameState::GetJourneyGameFirstToastText(type), FirstPlayToastTime);
}

}  // namespace

void GamePanel::Awake() {
  MenuOverlay::Awake();
  tools.backButton->onClick.Connect(*this, &GamePanel::OnBackButtonClick);
  puzzle->OnPuzzleInitialized.Connect(*this, [this](bool) { OnPuzzleInitialized(); });

  feedback = GetNode().Add<SnapFeedback>(*puzzle);
  // The end of a game passes through two signals: this one starts the completion sequence, whose
  // own signal then records the result.
  feedback->onLastPiecePlaced.Connect(*this, &GamePanel::PuzzleComplete);
  completion = GetNode().Add<CompletionSequence>(*this);
  completion->onLastPieceSettled.Connect(*this, &GamePanel::RecordCompletion);

  if (GameUtil::IsWithinTwoDay()) playTimeCounter = GetNode().Add<PlayTimeCounter>();
  ToastPopup::KeepAbove(*puzzlePiecesPanel->Parts().barBg);
}

void GamePanel::OnDisable() {
  // From here on, a board that finishes its set-up late is ignored and SaveGame does nothing.
  phase = Phase::Closed;
  DeviceQualityManager::StopRuntimeMonitoring();
  if (auto* ads = AdMediationWrapper::Instance()) ads->HideBanner();
  completionVideoPlayer->Stop();
  CountPlayTime(false);
  SettingsGameManager::Instance().EndTemporaryDoubleRowTrial();
}

void GamePanel::OnApplicationPause(bool paused) {
  // Play may go on after a pause, so this save reports no end of the session.
  if (paused) SaveGame(true);
}

// ---- Starting

void GamePanel::Open(AnyOpenData openData) {
  MenuOverlay::Open(openData);
  DeviceQualityManager::StopRuntimeMonitoring();
  // A delayed start left from an earlier opening would otherwise start a game in the middle of
  // this one.
  delayedStart.Stop();
  tools.toolBar->CloseSelectSheet();
  completion->Reset();
  completionVideoPlayer->ResetForNextGame();
  phase = Phase::Opening;

  // A fade still running from the last game would go on changing the colour set next.
  KillTweens(*mask);
  mask->SetColor(MaskColor);
  mask->SetRaycastTarget(false);

  const auto game = openData.As<GameOverlayOpenData>();
  // StartPuzzle uses the texture and looks the difficulty up by this index, so both are checked
  // before any work begins.
  if (!game || !game->texture || !IsDifficultyIndex(game->difficultIndex)) {
    if (game && game->OnStartGameComplete) game->OnStartGameComplete();
    return OnStopGame();
  }
  mGameMenuOverlayOpenData = game;
  if (auto* textures = TextureService::Instance()) textures->TrimCache();

  if (auto* ads = AdMediationWrapper::Instance()) ads->ShowBannerAd();
  if (game->needDelayStart) {
    delayedStart = StartRoutine(StartGameAfterDelay());
  } else {
    StartGame();
  }
}

Routine GamePanel::StartGameAfterDelay() {
  co_await Wait(StartDelay);
  StartGame();
}

void GamePanel::StartGame() {
  const GameOverlayOpenData& game = *mGameMenuOverlayOpenData;
  completionVideoPlayer->ConfigureRemoteUrl(game.VideoURL());
  completionVideoPlayer->Preload();

  if (auto* ads = AdMediationWrapper::Instance()) ads->AddOpenPuzzleTimes();
  SettingsGameManager::Instance().TryAutoEnableDoubleRowForLargePuzzle(game.totalCount);
  Fade(*mask, 0, MaskFadeTime);

  StartPuzzle();
  gameOverView->GetRecommendDatas(game.mPictureItemData);
  ReportGameStart();
  tools.toolBar->RefrashGameData();
  tools.toolBar->RefreshToolBar();
  CountPlayTime(true);
  if (auto* tutorials = NewbieToolManager::Instance()) tutorials->OnGameStart();
}

void GamePanel::StartPuzzle() {
  const GameOverlayOpenData& game = *mGameMenuOverlayOpenData;
  // Set first, because FindSavedGame and the missing pieces below ask whether this is a journey
  // game.
  GameState::SetCurrentGameType(game.gameType);

  // The seed never changes, so a saved game finds the cut that it was made with.
  currentPuzzle = PuzzleFactory::ToPuzzleDataPackage({
      .puzzleTexture = game.texture,
      .puzzleSettings = DataHandler::Instance()->PuzzleSettingsObjects().at(game.difficultIndex)->puzzleSettings,
      .seed = 0,
      .puzzleId = game.PictureID(),
      .picItemData = game.mPictureItemData,
  });
  currentPuzzle.value().puzzleData.pictureURL = game.PictureURL();
  tools.displayerImage->SetTexture(game.texture);
  InputGestureService::Instance()->SetServiceEnabled(true);

  // Needs the cut made above, since a save is matched against its settings id.
  const auto savedGame = FindSavedGame();
  lastPuzzleProgress = savedGame ? savedGame->lastPuzzleProgress : 0;

  puzzle->SetPiecesRotationEnabled(false);
  puzzle->SetFreeSnapEnabled(false);
  puzzle->SetShuffleOnInitialized(true);
  if (GameState::IsJourneyGame()) puzzle->missingPieces = game.missingPieces;

  // Set before Initialize, because OnPuzzleInitialized ignores the signal in any other phase, even
  // if it is raised within the call.
  phase = Phase::Building;
  puzzle->Initialize(game.mPictureItemData, *currentPuzzle, savedGame, Settings::PuzzleSettings::PuzzlePieceBoardSize);
}

// Returns null when there is no save, when a normal game is not to resume, or when the save
// belongs to another cut; the puzzle then starts afresh.
std::shared_ptr<const SavedGameData> GamePanel::FindSavedGame() const {
  const PuzzleData& cut = currentPuzzle->puzzleData;
  std::shared_ptr<const SavedGameData> save;
  if (GameState::IsJourneyGame()) {
    const SavedGameData* level = JourneyDataManager::Instance().GetJourneyCurrentLevelSave();
    // Copied, so the puzzle's save does not depend on how long the manager keeps its own.
    if (level) save = std::make_shared<SavedGameData>(*level);
  } else if (mGameMenuOverlayOpenData->isLoadSaveData) {
    save = SaveGameService::LoadSavedGameData(cut.puzzleId);
  }
  // The cells of another cut mean nothing on this board.
  return save && save->settingsId == cut.settingsId ? save : nullptr;
}

void GamePanel::OnPuzzleInitialized() {
  // A set-up goes on after the screen has closed or been opened anew.
  if (phase != Phase::Building) return;

  // The tray gets the pieces only if the puzzle does not start already put together.
  if (!puzzle->StartAssembled()) puzzlePiecesPanel->Initialize(puzzle->PuzzlePieces());
  phase = Phase::Playing;
  // Calls a copy of the function, which stays alive even if the call replaces the open data.
  if (const auto uncover = mGameMenuOverlayOpenData->OnStartGameComplete) uncover();
  TryShowFirstPlayToast();
  DeviceQualityManager::StartRuntimeMonitoring();
}

// ---- Playing

int GamePanel::TotalPiecesCount() const {
  return puzzle->GetPiecesCount();
}

int GamePanel::PuzzleProgress() const {
  return BoardProgress::Of(*puzzle).percent;
}

bool GamePanel::IsProgressComplete() const {
  return BoardProgress::Of(*puzzle).IsComplete();
}

void GamePanel::FilterPuzzlePieces() {
  // Each call moves a piece in front of all its siblings, so the pass that runs last ends up on
  // top. Swapping the two loops would put clusters over loose pieces.
  for (PuzzlePiece* piece : puzzle->PuzzlePieces()) {
    if (piece->Cluster()) piece->GetNode().SetAsLastSibling();
  }
  for (PuzzlePiece* piece : puzzle->PuzzlePieces()) {
    if (piece->State() == PuzzlePieceState::Overlay) piece->GetNode().SetAsLastSibling();
  }
}

void GamePanel::SaveGame(bool isPause) {
  if (phase != Phase::Playing && phase != Phase::Finished) return;
  // Reported before the save, while the board still holds the state that the report reads.
  if (!isPause) ReportSessionEnd();
  SaveGameService::SaveGame(*puzzle, PuzzleProgress());

  // This save has moved the journey past the level, which can now never earn its postcard again.
  if (phase == Phase::Finished) CompletionRewards::StorePostcard(*mGameMenuOverlayOpenData);
}

// ---- Ending

void GamePanel::PuzzleComplete() {
  if (phase != Phase::Playing) return;
  // From now on any save also stores the postcard, even one made by a pause or the back button
  // during the completion sequence.
  phase = Phase::Finished;
  OnPuzzleComplete.Emit();
  DeviceQualityManager::StopRuntimeMonitoring();
  completion->Play();
}

// Saving and reporting come before EndPlay, which clears the clusters and the moving pieces.
void GamePanel::RecordCompletion() {
  SaveGame(false);
  ReportCompletion();
  EndPlay();
  feedback->PlayCompletionFireworks();
}

void GamePanel::OnBackButtonClick() {
  if (auto* tutorial = NewbeeManager::Instance()) tutorial->StopNewbeeStep(NewbeeStep::Newbee_FirstPlay);
  // Must come before OnStopGame, which closes the phase and so turns later saves into nothing.
  SaveGame(false);
  if (auto* ads = AdMediationWrapper::Instance()) {
    ads->ShowInterstitialAd(AdTiming::jigsaw_level_exit, false, GameState::IsJourneyGame());
  }
  OnStopGame();
}

void GamePanel::OnStopGame() {
  // EndPlay takes the tray apart, so a save made while the screen slides away would be worse than the last one.
  phase = Phase::Closed;
  delayedStart.Stop();
  DeviceQualityManager::StopRuntimeMonitoring();
  MenuController::SwitchBackToCanvas(Settings::InternalAppSettings::GameplayMenuControllerName(),
                                     Settings::InternalAppSettings::MainMenuControllerName());
  EndPlay();
}

// Can run twice for one game: when the completion is recorded, and again when the player leaves.
void GamePanel::EndPlay() {
  CountPlayTime(false);
  puzzlePiecesPanel->ClearAllClustersWrapper();
  puzzlePiecesPanel->ClearAllMovingPieces();
}

void GamePanel::CountPlayTime(bool isGameActive) {
  // The counter exists only if Awake added it.
  if (playTimeCounter) playTimeCounter->isGameActive = isGameActive;
}

}  // namespace tesselko
