#pragma once

#include <memory>
#include <optional>

#include "engine/ui/Image.h"
#include "framework/menu/MenuOverlay.h"
#include "puzzle/board/PuzzleDataPackage.h"
#include "screens/game/GameOverlayOpenData.h"
#include "screens/game/tools/GameTools.h"
#include "screens/game/tools/ToolReports.h"

namespace tesselko {

class CompletionSequence;
class CompletionVideoPlayer;
class GameOverView;
class JourneyGameOverView;
class PlayTimeCounter;
class SnapFeedback;

// The game screen: it starts the puzzle of a GameOverlayOpenData, saves it and leaves it. One serves every game.
//
// Two components beside it do the rest: SnapFeedback answers the player's moves, and CompletionSequence takes over at
// the last piece.
class GamePanel : public MenuOverlay, public ToolReports {
public:
  // The last piece has reached the board.
  Signal<> OnPuzzleComplete;

  // ---- Its parts

  Handle<Puzzle> puzzle;
  Handle<PuzzlePanel> puzzlePanel;
  Handle<PuzzlePiecesPanel> puzzlePiecesPanel;
  GameTools tools;
  // Hides the board while it is built, and swallows touches while a completion panel slides in.
  Handle<Image> mask;
  // The mask's siblings, in the safe area.
  Handle<GameOverView> gameOverView;
  Handle<JourneyGameOverView> journeyGameOverView;
  Handle<CompletionVideoPlayer> completionVideoPlayer;

  // Leaves again at once unless the data has a picture and a difficulty that exists.
  void Open(AnyOpenData openData) override;
  void OnBackButtonClick();
  // Also reports the end of play, unless `isPause`. Does nothing while there is no board that holds the player's
  // progress: before the puzzle is ready, and after the screen has closed.
  void SaveGame(bool isPause);

  // ---- The running game

  // Null before the first game.
  const GameOverlayOpenData* GetGameData() const { return mGameMenuOverlayOpenData.get(); }
  const std::optional<PuzzleDataPackage>& CurrentPuzzle() const { return currentPuzzle; }
  int TotalPiecesCount() const;
  // In whole percent.
  int PuzzleProgress() const;
  bool IsProgressComplete() const;
  // Brings the clusters, and over them all loose pieces, to the front.
  void FilterPuzzlePieces();

  // ---- Reports about the running game (GamePanelReports.cpp)

  void LogEventHintRecived(int hintUseCount, int hintGetCount) override;
  void LogEventHintUse(int hintUseCount) override;
  void LogEventCleanUse() override;
  void LogEventEdgeUse() override;
  void LogEventViewUse() override;
  void LogEventBackGroundUse(int index) override;

protected:
  void Awake() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SaveGame(false); }

private:
  enum class Phase { Closed, Opening, Building, Playing, Finished };

  Routine StartGameAfterDelay();
  void StartGame();
  void StartPuzzle();
  std::shared_ptr<const SavedGameData> FindSavedGame() const;
  void OnPuzzleInitialized();
  void PuzzleComplete();
  void RecordCompletion();
  void OnStopGame();
  void EndPlay();
  void CountPlayTime(bool isGameActive);

  const BasePictureItemViewData* Picture() const;
  int HintsUsed() const { return tools.toolBar->CurUseHintCount(); }
  void ReportGameStart() const;
  void ReportSessionEnd() const;
  void ReportCompletion() const;
  template <class Sender, class... Values>
  void ReportTool(Sender send, Values... values) const;

  Phase phase = Phase::Closed;
  std::shared_ptr<GameOverlayOpenData> mGameMenuOverlayOpenData;
  std::optional<PuzzleDataPackage> currentPuzzle;
  // Where the game stood when it was loaded, in percent.
  int lastPuzzleProgress = 0;
  TaskHandle delayedStart;
  Handle<SnapFeedback> feedback;
  Handle<CompletionSequence> completion;
  // Only on the day of the first launch.
  Handle<PlayTimeCounter> playTimeCounter;
};

void BuildGamePanel(Node& node);

}  // namespace tesselko
