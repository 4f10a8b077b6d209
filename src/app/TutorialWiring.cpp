/*
 * Joins the puzzle to the two tutorial managers while the tray knows only the TrayTutorials
 * interface and the puzzle only its own signals. Calls from a tray go through the adapter below,
 * and snaps go through the connections made in ReportToTutorials. Both routes do nothing when the
 * manager is absent.
 */
#include "app/TutorialWiring.h"

#include "progress/tutorials/NewbeeManager.h"
#include "progress/tutorials/NewbieToolManager.h"
#include "puzzle/board/Puzzle.h"
#include "puzzle/tray/TrayTutorials.h"
#include "screens/tutorials/FingerLayout.h"

namespace tesselko {
namespace {

// It outlives the scene, so it looks the managers up every time.
class TrayToTutorials final : public TrayTutorials {
public:
  // Without a manager the answer is false, so no first play is asked for.
  bool NeedsFirstPlay() override {
    NewbeeManager* firstRun = NewbeeManager::Instance();
    return firstRun && firstRun->CheckNeedNewbeeStep(NewbeeStep::Newbee_FirstPlay);
  }

  void StartFirstPlay(const FirstPlayDemo& demo) override {
    NewbeeManager* firstRun = NewbeeManager::Instance();
    if (!firstRun) return;
    firstRun->StartNewbeeStep({.step = NewbeeStep::Newbee_FirstPlay,
                               .stepTrans = demo.tray,
                               .stepObjects = demo.pieces,
                               .stepPositions = demo.cellPositions,
                               .stepScales = demo.boardScale});
  }

  void FinishFirstPlay() override {
    NewbeeManager* firstRun = NewbeeManager::Instance();
    if (!firstRun) return;
    firstRun->StopNewbeeStep(NewbeeStep::Newbee_FirstPlay);
    firstRun->FinishNewbeeStep(NewbeeStep::Newbee_FirstPlay);
  }

  void OnPuzzleInTray() override {
    if (auto* tools = NewbieToolManager::Instance()) tools->OnPuzzleInTray();
  }
};

}  // namespace

void AddTutorials(Node& root) {
  root.AddChild("NewbeeManager").Add<NewbeeManager>().FingerTemplate = {"Finger", BuildFinger};
  root.AddChild("NewbieToolManager").Add<NewbieToolManager>();
  // The adapter has no fields, so it holds nothing of the managers just added and can be provided
  // before or after them.
  Provide<TrayTutorials>(std::make_unique<TrayToTutorials>());
}

void ReportToTutorials(Puzzle& puzzle) {
  // The lambdas capture nothing, so neither connection can be left holding a manager that has
  // gone.
  puzzle.OnPuzzleOnBoard.Connect(puzzle, [](bool isSidePiece) {
    if (auto* tools = NewbieToolManager::Instance()) tools->OnPuzzleOnBoard(isSidePiece);
  });
  puzzle.OnPieceSnep.Connect(puzzle, [] {
    if (auto* tools = NewbieToolManager::Instance()) tools->OnPieceSnep();
  });
}

}  // namespace tesselko
