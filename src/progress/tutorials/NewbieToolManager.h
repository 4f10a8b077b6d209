#pragma once

#include <optional>
#include <queue>

#include "engine/scene/SceneSingleton.h"
#include "progress/tutorials/NewbieToolData.h"

namespace tesselko {

// Watches the player's game for the moment at which a tool would help, and announces its tutorial on the message bus
// for the tool bar to show. Announcements take turns: the next waits for ToolNewbieStepComplate. Only the hint's does
// not.
class NewbieToolManager : public Component, public SceneSingleton<NewbieToolManager> {
public:
  bool GetNeedSideStep() const { return newbieToolData.needSidePiecesStep; }
  bool GetNeedClearStep() const { return newbieToolData.needClearPiecesStep; }
  bool GetNeedBigPicStep() const { return newbieToolData.needBigPicStep; }
  bool GetNeedChangeSkinStep() const { return newbieToolData.needChangeSkinStep; }
  bool GetNeedTipsStep() const { return newbieToolData.needTipsStep; }

  // The last step of starting a game of any type.
  void OnGameStart();
  // Once for each piece that the player or a hint places.
  void OnPuzzleOnBoard(bool isSidePiece);
  // A piece or a cluster was dropped back into the tray.
  void OnPuzzleInTray();
  // Any snap, to the board or to a neighbour.
  void OnPieceSnep();
  // The border has just been completed.
  void StartBigPicWait();

  // The tool bar marks a step done here when the player finds the tool unaided.
  NewbieToolData newbieToolData;

protected:
  void Awake() override;
  void Update() override;

private:
  void OnStepComplate() { isNewbieStepWorking = false; }

  void StartClearToolStep() { stepsAction.push(NewbieToolStep::ClearPieces); }
  void StartBigPicToolStep() { stepsAction.push(NewbieToolStep::BigPic); }
  void StartChangeSkinToolStep() { stepsAction.push(NewbieToolStep::ChangeSkin); }
  void StartTipsToolStep();

  void UpdateTrayWindow();
  void UpdateBigPicWait();
  void UpdateTipsTimer();
  void Announce(NewbieToolStep step);

  std::queue<NewbieToolStep> stepsAction;
  bool isNewbieStepWorking = false;
  int piecesInTrayCount = 0;
  Seconds piecesInTrayTime = 0;
  // None while no wait is running.
  std::optional<Seconds> bigPicStepWaitTime;
  bool needTipsAnim = false;
  Seconds tipsCdTimer = 0;
  int sidePiecesOnBoradCount = 0;
};

}  // namespace tesselko
