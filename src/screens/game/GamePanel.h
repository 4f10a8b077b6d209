#pragma once

#include <memory>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/menu/MenuOverlay.h"
#include "puzzle/board/PuzzleDataPackage.h"
#include "screens/game/GameOverlayOpenData.h"

namespace tesselko {

class CompletionSequence;
class CompletionVideoPlayer;
class GameOverView;
class PlayTimeCounter;
class Puzzle;
class PuzzlePanel;
class PuzzlePiecesPanel;
class SnapFeedback;
struct SavedGameData;

// The game screen: it starts the puzzle of a GameOverlayOpenData, saves it and leaves it. One serves every game.
//
// Two components beside it do the rest: SnapFeedback answers the player's moves, and CompletionSequence takes over at
// the last piece.
class GamePanel : public MenuOverlay {
public:
  // The last piece has reached the board.
  Signal<> OnPuzzleComplete;

  // ---- Its parts, from back to front

  // Fills the screen.
  Handle<Image> background;
  Handle<PuzzlePanel> puzzlePanel;
  Handle<Puzzle> puzzle;
  Handle<PuzzlePiecesPanel> puzzlePiecesPanel;
  Handle<CanvasGroup> trayGroup;
  Handle<Image> trayBar;
  // The tool row: the top of the safe area, to the right of the back button.
  Handle<CanvasGroup> topGroup;
  Handle<Button> backButton;
  // Bubbles, offers, the select sheet and the panels that the tools open. It fills the screen.
  Handle<CanvasGroup> toolGroup;
  Handle<GameOverView> gameOverView;
  // Hides the board while it is built, and swallows touches while a completion panel slides in.
  Handle<Image> mask;
  Handle<CompletionVideoPlayer> completionVideoPlayer;

  // Within toolGroup. The picture viewer's image gets each game's picture; the two panels are hidden at completion.
  Handle<RawImage> displayerImage;
  Handle<Node> mObjDisplayContent;
  Handle<Node> mObjThemeContent;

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

  void LogEventHintRecived(int hintUseCount, int hintGetCount) const;
  void LogEventHintUse(int hintUseCount) const;
  void LogEventCleanUse() const;
  void LogEventEdgeUse() const;
  void LogEventViewUse() const;
  void LogEventBackGroundUse(int index) const;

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
  int HintsUsed() const;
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
