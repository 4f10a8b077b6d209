/*
 * Turns game events into tool tutorials. The event methods update counters and timers, Update
 * checks those each frame and pushes due steps to a queue, and the queue publishes one step at a
 * time, the next only after ToolNewbieStepComplate has come back. The side-piece and skin steps
 * are queued straight from their events, while the tips message bypasses the queue.
 */
#include "progress/tutorials/NewbieToolManager.h"

#include "engine/core/Time.h"
#include "framework/messaging/MessageBus.h"
#include "saves/GameState.h"

namespace tesselko {
namespace {

constexpr std::string_view NormalGameStartsKey = "NormalGameStartTimes";
constexpr std::string_view BigPicOpeningsKey = "BigPicClickOpenTimes";

// What shows that a player could use each tool.
constexpr int SidePiecesInARow = 2;
constexpr int TrayDrops = 3;
constexpr Seconds TrayDropWindow = 12;
constexpr Seconds PauseAfterBorder = 5;
constexpr int ChangeSkinGame = 3;
constexpr Seconds TipsCd = 10;

bool IsNormalGame() {
  return GameState::CurrentGameType() == GameType::NormalGame;
}

}  // namespace

void NewbieToolManager::Awake() {
  // A manager that does not become the instance neither subscribes nor resets the counters.
  if (!ClaimInstance()) return;
  MessageBus::Subscribe(GameMessage::ToolNewbieStepComplate, *this, &NewbieToolManager::OnStepComplate);
  Preferences::SetInt(BigPicOpeningsKey, 0);
  // Game starts are counted anew each time the manager wakes.
  Preferences::SetInt(NormalGameStartsKey, 0);
}

void NewbieToolManager::OnGameStart() {
  needTipsAnim = true;
  tipsCdTimer = 0;

  if (!IsNormalGame() || !GetNeedChangeSkinStep()) return;
  const int earlierGames = Preferences::GetInt(NormalGameStartsKey);
  if (earlierGames >= ChangeSkinGame) return;
  Preferences::SetInt(NormalGameStartsKey, earlierGames + 1);
  // With two earlier games stored, this one makes three: the step is queued and stored as done at
  // once, so Announce only has to publish it.
  if (earlierGames + 1 != ChangeSkinGame) return;
  StartChangeSkinToolStep();
  newbieToolData.SetChangeSkinStepComplate();
}

void NewbieToolManager::OnPuzzleOnBoard(bool isSidePiece) {
  if (!IsNormalGame()) return;
  if (GetNeedSideStep()) {
    // Any other piece breaks the run, so side, inner, side counts 1, 0, 1.
    sidePiecesOnBoradCount = isSidePiece ? sidePiecesOnBoradCount + 1 : 0;
    if (sidePiecesOnBoradCount >= SidePiecesInARow) stepsAction.push(NewbieToolStep::SidePieces);
  }
  // A placed piece cancels the wait, so the piece that completes the border must be reported
  // before StartBigPicWait.
  if (GetNeedBigPicStep()) bigPicStepWaitTime.reset();
}

void NewbieToolManager::OnPuzzleInTray() {
  if (IsNormalGame() && GetNeedClearStep()) ++piecesInTrayCount;
}

void NewbieToolManager::OnPieceSnep() {
  if (GetNeedTipsStep()) tipsCdTimer = 0;
}

void NewbieToolManager::StartBigPicWait() {
  if (GetNeedBigPicStep()) bigPicStepWaitTime = 0;
}

void NewbieToolManager::StartTipsToolStep() {
  MessageBus::Publish(GameMessage::TipsNewbieStepStart);
}

void NewbieToolManager::Update() {
  if (GetNeedClearStep()) UpdateTrayWindow();
  if (GetNeedBigPicStep() && bigPicStepWaitTime) UpdateBigPicWait();
  if (GetNeedTipsStep() && needTipsAnim) UpdateTipsTimer();

  if (stepsAction.empty() || isNewbieStepWorking) return;
  const NewbieToolStep step = stepsAction.front();
  stepsAction.pop();
  Announce(step);
  isNewbieStepWorking = true;
}

// The window opens with the first drop.
void NewbieToolManager::UpdateTrayWindow() {
  piecesInTrayTime = piecesInTrayCount > 0 ? piecesInTrayTime + Time::Delta() : 0;
  // Checked before the count, so a late drop cannot complete the old window. Drops at 0, 5 and 11
  // s queue the step; with the third at 13 s, the first two have been forgotten and it opens a new
  // window.
  if (piecesInTrayTime >= TrayDropWindow) {
    piecesInTrayCount = 0;
  } else if (piecesInTrayCount >= TrayDrops) {
    piecesInTrayCount = 0;
    StartClearToolStep();
  }
}

void NewbieToolManager::UpdateBigPicWait() {
  *bigPicStepWaitTime += Time::Delta();
  if (*bigPicStepWaitTime < PauseAfterBorder) return;
  bigPicStepWaitTime.reset();
  StartBigPicToolStep();
}

void NewbieToolManager::UpdateTipsTimer() {
  tipsCdTimer += Time::Delta();
  if (tipsCdTimer < TipsCd) return;
  tipsCdTimer = 0;
  // Once per game: OnGameStart arms it again, and the hint returns while its step is still needed.
  needTipsAnim = false;
  StartTipsToolStep();
}

// A step is marked done only after its message, so that whoever listens still finds it needed.
void NewbieToolManager::Announce(NewbieToolStep step) {
  switch (step) {
    case NewbieToolStep::SidePieces:
      MessageBus::Publish(GameMessage::SideNewbieStepStart);
      newbieToolData.SetSidePiecesStepComplate();
      break;
    case NewbieToolStep::ClearPieces:
      MessageBus::Publish(GameMessage::ClearNewbieStepStart);
      newbieToolData.SetClearPiecesStepComplate();
      break;
    case NewbieToolStep::BigPic:
      MessageBus::Publish(GameMessage::BigPicNewbieStepStart);
      newbieToolData.SetBigPicStepComplate();
      break;
    case NewbieToolStep::ChangeSkin:
      MessageBus::Publish(GameMessage::ChangeSkinNewbieStepStart);
      break;
  }
}

}  // namespace tesselko
