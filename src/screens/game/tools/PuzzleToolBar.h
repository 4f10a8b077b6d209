#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "analytics/AttributionEventToken.h"
#include "engine/ui/Text.h"
#include "puzzle/tray/PuzzlePiecesPanel.h"

namespace tesselko {

class CustomStateButton;
class GetTipsAdItem;
class HintButtonAnimator;
class PuzzleImageDisplayer;
class SelectAreaView;
class SelectPuzzleView;
class ToolReports;

// The row of tools over the board: hint, clean board, edge pieces, picture and background, with the bubbles of their
// tutorials and the offer of free hints. A journey game of a special type gets only the hint.
//
// BuildGameTools makes one and sets every handle before it wakes. One source file holds each section below.
class PuzzleToolBar : public Component {
public:
  Handle<PuzzlePanel> puzzlePanel;
  Handle<Puzzle> puzzle;
  Handle<PuzzlePiecesPanel> puzzlePiecesPanel;
  Handle<GetTipsAdItem> adItem;
  Handle<PuzzleImageDisplayer> pictureDisplayer;
  Handle<Node> bgChangeView;
  Handle<SelectAreaView> selectAreaView;
  Handle<SelectPuzzleView> selectPuzzleView;

  Handle<Button> tipsButton;
  Handle<HintButtonAnimator> tipsAnim;
  Handle<Text> txtTipCount;
  Handle<Image> imgTxtTipBg;
  Handle<Node> objVideoIcon;
  Handle<Node> objTipCount;

  Handle<Node> toolBg;
  Handle<Node> buttonGroup;
  Handle<Node> journeyTipsContent;
  Handle<Node> journeyTitle;
  Handle<Text> journeyGameText;

  Handle<CustomStateButton> btnArea;
  Handle<CustomStateButton> btnClear;
  Handle<CustomStateButton> btnSort;
  Handle<CustomStateButton> btnShowPicture;
  Handle<CustomStateButton> btnChangeBG;

  Handle<Node> sideNewbieStepTips;
  Handle<Node> clearPiecesStepTips;
  Handle<Node> bigPicStepTips;
  Handle<Node> changeSkinStepTips;

  // How long the player must go without a snap to be offered hints.
  Seconds totalCDTime = 20;

  // ---- Games and tools (PuzzleToolBar.cpp)

  // Both at every start of a game, once its type is set. The second also closes the select-pieces sheet.
  void RefrashGameData();
  void RefreshToolBar();
  // Closes the select-pieces sheet at once. It hides the tray while it is open, so nothing may outlast a game.
  void CloseSelectSheet();

  void OnButtonClearClicked();
  void OnButtonSortClicked();
  void OnButtonShowPictureClicked();
  void OnButtonChangeBGClicked();

  // ---- Hints (PuzzleToolBarHints.cpp)

  void OnButtonTipClicked();
  int AutoSnapCount() const { return autoSnapCount; }
  // In this game.
  int CurUseHintCount() const { return curUseHintCount; }

  // ---- Region mode (PuzzleToolBarRegions.cpp). The game's own flow never enters it.

  void OnButtonAreaClicked();
  // Enters region mode or moves on in it. From then on each finished region leads to the next, clockwise.
  void SelectRegion(int divisionCount, int regionIndex);
  void ExitRegionMode();
  bool IsRegionModeActive() const { return isRegionModeActive; }
  int CurrentRegionIndex() const { return currentRegionIndex; }
  // Ascending.
  std::vector<int> GetCompletedAreaIndices(int divisionCount) const;

protected:
  void Awake() override;
  void Start() override;
  void Update() override;

private:
  void ShowToolsOf(bool isJourney);
  void AllCornerOnBoard(bool allEdgePiecesPlaced);
  void SetEdgeFilter(bool isOn);
  void ExitSortCornerPieces() { SetEdgeFilter(false); }
  void OnPictureClosed();
  void OnBackgroundViewClosed();
  // Null outside the game screen.
  ToolReports* GamePanelReports() const;

  void LoadHints();
  void RefreshTipCountView(int count);
  void MoveTipsButton(Node& parent, bool isJourney);
  Routine AutoSnapToBoard();
  void ReceiveHints(int count);
  void TryShowDoubleAD();
  void OnPuzzleSnap() { cdTimer = 0; }

  // ---- Tutorial bubbles (PuzzleToolBarBubbles.cpp)

  void SubscribeToTutorials();
  void OnSideStepStart();
  void OnClearStepStart();
  void OnBigPicStepStart();
  void OnChangeSkinStepStart();
  void OnTipsStepStart() { SetShowTipsStepNewbieTips(true); }
  void ShowStepNewbieTips(Node& bubble, std::string_view eventName, const AttributionEventToken::Token& token);
  void SetShowTipsStepNewbieTips(bool isShow);
  void CheckClickCloseTips();

  void ApplyRegionRule(const PuzzlePiece& placed);
  void DropEdgeFilterIfRegionEdgesPlaced();

  Vec2 normalTipsAnchorMin;
  Vec2 normalTipsAnchorMax;
  Vec2 normalTipsPosition;
  Vec2 normalTipsScale{1};

  Seconds cdTimer = 0;
  bool isSortCornerPieces = false;
  bool isRegionModeActive = false;
  int currentRegionDivisionCount = 0;
  int currentRegionIndex = 0;

  // Hints owned; then those received and used in this game.
  int autoSnapCount = 0;
  int curGetHintCount = 0;
  int curUseHintCount = 0;
  bool isAutoSnaping = false;

  std::vector<std::function<void()>> tipsCloseActions;
};

}  // namespace tesselko
