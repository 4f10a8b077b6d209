/*
 * Puts the tool row into its starting state for each game and answers the taps on its tools,
 * keeping each button's highlight in step with what it switches. Awake connects the bar to the
 * puzzle and the message bus, so progress on the board and views closed by their own buttons come
 * back as calls. RefreshToolBar then resets the tools and lays out either the whole row or the
 * lone hint of a journey game. A tap acts on the tray, the board or a view first, then reports the
 * use and marks the matching tutorial step if it is still needed.
 */
#include "screens/game/tools/PuzzleToolBar.h"

#include "engine/io/Preferences.h"
#include "framework/controls/CustomStateButton.h"
#include "framework/localization/GameTypeTexts.h"
#include "framework/localization/Localize.h"
#include "framework/messaging/MessageBus.h"
#include "framework/popups/ToastPopup.h"
#include "progress/tutorials/NewbeeManager.h"
#include "progress/tutorials/NewbieToolManager.h"
#include "puzzle/input/InputGestureService.h"
#include "screens/game/tools/GetTipsAdItem.h"
#include "screens/game/tools/HintButtonAnimator.h"
#include "screens/game/tools/PuzzleImageDisplayer.h"
#include "screens/game/tools/SelectPuzzleView.h"
#include "screens/game/tools/ToolReports.h"

namespace tesselko {
namespace {

constexpr std::string_view ClearToastTimesKey = "ClearToastTimes";
constexpr std::string_view SortToastTimesKey = "SortToastTimes";

// A tool explains itself once: not at its first use, when the player is watching the pieces, but at its second.
void ExplainOnSecondUse(std::string_view counterKey, TextKey text) {
  if (GameState::CurrentGameType() != GameType::NormalGame) return;
  const int earlierUses = Preferences::GetInt(counterKey);
  // The first use stores 1 in silence, the second finds that 1, stores 2 and shows the toast, and
  // later uses find 2 and stop here. The counter is a preference, so it runs on across games.
  if (earlierUses > 1) return;
  Preferences::SetInt(counterKey, earlierUses + 1);
  if (earlierUses == 1) ShowToast(Localize(text));
}

}  // namespace

void PuzzleToolBar::Awake() {
  // Records the hint button's pose in the full row, so it must run before ShowToolsOf first moves
  // the button. Later it would take the journey pose for the normal one.
  LoadHints();
  puzzle->OnPuzzleSnap.Connect(*this, &PuzzleToolBar::OnPuzzleSnap);
  puzzle->OnPuzzleAllConerFill.Connect(*this, &PuzzleToolBar::AllCornerOnBoard);
  puzzle->OnPuzzlePieceBoardStateChanged.Connect(*this, &PuzzleToolBar::ApplyRegionRule);
  SubscribeToTutorials();
  MessageBus::Subscribe(GameMessage::CloseBigPicByCloseBtn, *this, &PuzzleToolBar::OnPictureClosed);
  MessageBus::Subscribe(GameMessage::CloseChangeBgViewByCloseBtn, *this, &PuzzleToolBar::OnBackgroundViewClosed);
}

void PuzzleToolBar::Start() {
  if (auto* input = InputGestureService::Instance()) {
    input->OnPointerDown.Connect(*this, [this](const PointerFrame&) { CheckClickCloseTips(); });
  }
}

void PuzzleToolBar::RefrashGameData() {
  // These two count within one game. The hints owned, autoSnapCount, carry over and are left
  // alone.
  curGetHintCount = 0;
  curUseHintCount = 0;
}

void PuzzleToolBar::RefreshToolBar() {
  CloseSelectSheet();
  ExitRegionMode();

  for (CustomStateButton* button : {btnClear, btnSort, btnShowPicture, btnChangeBG}) button->SetState(false);
  isSortCornerPieces = false;
  // Sets the tray's flag directly instead of going through SetEdgeFilter, so neither the tray nor
  // the board is asked to filter its pieces here.
  puzzlePiecesPanel->SetIsSortCornerPieces(false);
  pictureDisplayer->Hide();
  pictureDisplayer->ResetPosition();
  bgChangeView->SetActive(false);

  // The hint button ignores taps while this is set, so a new game has to begin with it clear.
  isAutoSnaping = false;
  cdTimer = 0;
  adItem->OnHide();
  tipsAnim->Play(HintButtonAnimator::Clip::Idol);
  // An ad may have become ready while the screen was away.
  RefreshTipCountView(autoSnapCount);
  btnArea->GetNode().SetActive(false);

  ShowToolsOf(/*isJourney=*/GameState::CurrentGameType() != GameType::NormalGame);
}

void PuzzleToolBar::CloseSelectSheet() {
  selectPuzzleView->CloseAtOnce();
}

void PuzzleToolBar::ShowToolsOf(bool isJourney) {
  toolBg->SetActive(!isJourney);
  buttonGroup->SetActive(!isJourney);
  journeyTipsContent->SetActive(isJourney);
  // There is one hint button for both layouts, and it changes parents. The inactive parent would
  // hide it, so it must follow the same flag as the two containers.
  MoveTipsButton(isJourney ? *journeyTipsContent : *buttonGroup, isJourney);
  journeyTitle->SetActive(isJourney);
  if (isJourney) journeyGameText->SetText(GameState::GetJourneyGameText(GameState::CurrentGameType()));
}

void PuzzleToolBar::OnButtonClearClicked() {
  puzzlePiecesPanel->ClearNoConnectPieces();
  if (auto* reports = GamePanelReports()) reports->LogEventCleanUse();
  if (auto* tutorials = NewbieToolManager::Instance(); tutorials && tutorials->GetNeedClearStep()) {
    tutorials->newbieToolData.SetClearPiecesStepComplate();
  }
  ExplainOnSecondUse(ClearToastTimesKey, "No individual puzzle pieces left on canvas"_loc);
}

// Switching the filter off always works. Switching it on is refused once the whole border is
// placed, and then neither the tutorials nor the reports hear of the tap.
void PuzzleToolBar::OnButtonSortClicked() {
  // The board is asked and not its view, which knows nothing of a border that was finished before the game resumed.
  if (!isSortCornerPieces && puzzle->IsAllCornerPiecesOnBoard()) return;
  if (auto* firstRun = NewbeeManager::Instance()) {
    firstRun->StopNewbeeStep(NewbeeStep::Newbee_FirstPlay);
    firstRun->FinishNewbeeStep(NewbeeStep::Newbee_FirstPlay);
  }

  // Flips isSortCornerPieces, so the lines below read the new value: the report and the toast
  // belong to switching on, while the tutorial step counts either way.
  SetEdgeFilter(!isSortCornerPieces);
  if (auto* reports = GamePanelReports(); reports && isSortCornerPieces) reports->LogEventEdgeUse();
  if (auto* tutorials = NewbieToolManager::Instance(); tutorials && tutorials->GetNeedSideStep()) {
    tutorials->newbieToolData.SetSidePiecesStepComplate();
  }
  if (isSortCornerPieces) ExplainOnSecondUse(SortToastTimesKey, "Show edge pieces only"_loc);
}

void PuzzleToolBar::AllCornerOnBoard(bool allEdgePiecesPlaced) {
  if (!isSortCornerPieces) return;
  // In region mode the border of the region decides, and the argument, which speaks for the whole
  // puzzle, is ignored.
  if (isRegionModeActive) return DropEdgeFilterIfRegionEdgesPlaced();
  if (allEdgePiecesPlaced) ExitSortCornerPieces();
}

void PuzzleToolBar::SetEdgeFilter(bool isOn) {
  isSortCornerPieces = isOn;
  puzzlePiecesPanel->SortCornerPieces(isOn);
  // Inverted, because the board is told whether to show the other pieces, while the tray is told
  // whether to filter.
  puzzlePanel->ShowAllNonCornerPiecesOnBoard(!isOn);
  btnSort->SetState(isOn);
}

void PuzzleToolBar::OnButtonShowPictureClicked() {
  if (pictureDisplayer->IsShowing()) {
    pictureDisplayer->Hide();
  } else {
    pictureDisplayer->Show();
    if (auto* tutorials = NewbieToolManager::Instance(); tutorials && tutorials->GetNeedBigPicStep()) {
      tutorials->newbieToolData.SetBigPicStepComplate();
    }
    if (auto* reports = GamePanelReports()) reports->LogEventViewUse();
  }
  // Read back from the displayer after the call, so the highlight shows what really happened and
  // not what the tap asked for.
  btnShowPicture->SetState(pictureDisplayer->IsShowing());
}

void PuzzleToolBar::OnButtonChangeBGClicked() {
  bgChangeView->SetActive(!bgChangeView->IsActiveSelf());
  btnChangeBG->SetState(bgChangeView->IsActiveSelf());
  if (auto* tutorials = NewbieToolManager::Instance(); tutorials && tutorials->GetNeedChangeSkinStep()) {
    tutorials->newbieToolData.SetChangeSkinStepComplate();
  }
}

void PuzzleToolBar::OnPictureClosed() {
  // The picture is closed by its own button here, so just the highlight is left to clear. Calling
  // the click handler instead could open it again.
  btnShowPicture->SetState(false);
}

void PuzzleToolBar::OnBackgroundViewClosed() {
  btnChangeBG->SetState(false);
}

ToolReports* PuzzleToolBar::GamePanelReports() const {
  return GetNode().GetInParents<ToolReports>();
}

}  // namespace tesselko
