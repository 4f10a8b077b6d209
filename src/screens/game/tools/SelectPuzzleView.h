#pragma once

#include <vector>

#include "engine/scene/NodeTemplate.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzle/board/PuzzlePiece.h"
#include "puzzle/tray/TraySheet.h"

namespace tesselko {

class SelectPuzzleItem;

// The sheet that rises in the tray's place and shows all its entries at once. Those that the player picks are laid
// out round the middle of the board, in the order they were picked.
//
// The tray opens it by showing its node, which carries a CanvasGroup and an Image and slides by its top edge.
class SelectPuzzleView : public Component, public TraySheet {
public:
  // Set before it wakes. The template makes a node with a SelectPuzzleItem.
  NodeTemplate selectPuzzleItem;
  Handle<Node> itemParents;
  Handle<Button> sendBtn;
  Handle<Text> sendText;
  Handle<Button> closeBtn;
  Handle<Button> closeBtn2;
  Handle<Image> barBg;
  // The side of an item's preview; 0 or less leaves it to the item.
  float itemDisplaySize = -1;
  Seconds animationDuration = 0.25f;
  Ease animationEase = Ease::OutQuad;

  void Bind(PuzzlePiecesPanel& tray, Puzzle& runningPuzzle) override;
  // Shows what the tray holds now, with nothing picked.
  void RefreshItems() override;

  void OnSendButtonClicked() { SendSelectedPiecesToBoard(); }
  void OnCloseButtonClicked() { CloseView(); }
  void CloseView() { PlayCloseAnimation(true); }
  // Without the slide. Does nothing to a sheet that is closed.
  void CloseAtOnce();
  void PlayOpenAnimation();
  // The tray is back at once.
  void PlayCloseAnimation(bool deactivateOnComplete);

  // In the tray's order.
  const std::vector<Handle<SelectPuzzleItem>>& Items() const { return spawnedItems; }
  // Counts items, so a cluster is one.
  int GetSelectedTrayPieceCount() const;
  bool HasSelectedTrayPiece() const { return GetSelectedTrayPieceCount() > 0; }
  // In the order they were picked.
  std::vector<PieceList> GetSelectedTrayPieceGroups() const;
  // World points on a compact grid, the nearest to the board's middle first.
  std::vector<Vec2> GetOrderedBoardPositions(int count) const;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void SetInputGate(bool isOpen);
  Tween SlideTopEdge(float to);
  float HiddenTopInset() const;

  void ClearItems();
  void AddItem(const PieceList& group);
  SelectPuzzleItem& GetPooledItem();
  void OnItemSelectedChanged(SelectPuzzleItem& item, bool selected);
  void UpdateSendText();

  void SendSelectedPiecesToBoard();
  void SendPiecesToOverlayPosition(const PieceList& group, Vec2 target);

  Handle<PuzzlePiecesPanel> puzzlePiecesPanel;
  Handle<Puzzle> puzzle;
  std::vector<Handle<SelectPuzzleItem>> spawnedItems;
  // Every item ever made. The first ones are those shown.
  std::vector<Handle<SelectPuzzleItem>> itemPool;
  std::vector<Handle<SelectPuzzleItem>> selectionOrder;
  float shownTopInset = 0;
  Tween viewTween;
};

}  // namespace tesselko
