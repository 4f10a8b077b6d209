/*
 * Runs the sheet on which the player picks tray pieces and sends them to the board. Enabling the
 * node opens the input gate, builds an item for each tray entry and slides the sheet up; closing
 * shows the tray, shuts the gate and deactivates the node once the slide ends. Items report their
 * picks, and selectionOrder records them in turn. Sending collects the picked groups in that
 * order, gives each a grid position, moves them to the board and then closes. Bind has to come
 * first, since without a tray the sheet is empty and without a puzzle nothing is sent.
 */
#include "screens/game/tools/SelectPuzzleView.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "framework/localization/Localize.h"
#include "puzzle/input/PuzzlePieceInteraction.h"
#include "puzzle/tray/PieceGroup.h"
#include "puzzle/tray/PuzzlePiecesPanel.h"
#include "screens/game/tools/SelectPuzzleItem.h"
#include "screens/game/tools/SendGrid.h"

namespace tesselko {

void SelectPuzzleView::Bind(PuzzlePiecesPanel& tray, Puzzle& runningPuzzle) {
  puzzlePiecesPanel = tray;
  puzzle = runningPuzzle;
}

void SelectPuzzleView::Awake() {
  // Read before any slide moves the edge, as both ends of the animation are derived from it.
  shownTopInset = GetNode().OffsetMax().y;
  GetNode().Get<Image>()->SetAlpha(0);
  sendBtn->onClick.Connect(*this, &SelectPuzzleView::OnSendButtonClicked);
  closeBtn->onClick.Connect(*this, &SelectPuzzleView::OnCloseButtonClicked);
  closeBtn2->onClick.Connect(*this, &SelectPuzzleView::OnCloseButtonClicked);
}

void SelectPuzzleView::OnEnable() {
  // Closing hides the button and shuts the gate, so each opening has to undo both.
  sendBtn->GetNode().SetActive(true);
  SetInputGate(true);
  RefreshItems();
  PlayOpenAnimation();
}

void SelectPuzzleView::OnDisable() {
  viewTween.Kill();
  SetInputGate(false);
}

// ---- Opening and closing

void SelectPuzzleView::PlayOpenAnimation() {
  GetNode().SetOffsetMax({GetNode().OffsetMax().x, HiddenTopInset()});
  SlideTopEdge(shownTopInset);
}

void SelectPuzzleView::PlayCloseAnimation(bool deactivateOnComplete) {
  if (puzzlePiecesPanel) puzzlePiecesPanel->GetNode().SetActive(true);
  sendBtn->GetNode().SetActive(false);
  SetInputGate(false);
  // The node stays active during the slide, with its input already off, and is deactivated only at
  // the end.
  SlideTopEdge(HiddenTopInset()).OnComplete(*this, [this, deactivateOnComplete] {
    if (deactivateOnComplete) GetNode().SetActive(false);
  });
}

void SelectPuzzleView::CloseAtOnce() {
  if (!GetNode().IsActiveSelf()) return;
  CloseView();
  // Jumps to the end of the slide that CloseView has just started, where the callback deactivates
  // the node.
  viewTween.Complete();
}

Tween SelectPuzzleView::SlideTopEdge(float to) {
  // Opening and closing move the same edge, so a slide still under way has to stop before the next
  // begins from where the edge now is.
  viewTween.Kill();
  viewTween = TweenValue(*this, GetNode().OffsetMax().y, to, animationDuration,
                         [this](float top) { GetNode().SetOffsetMax({GetNode().OffsetMax().x, top}); });
  return viewTween.SetEase(animationEase).SetUnscaledTime();
}

float SelectPuzzleView::HiddenTopInset() const {
  // One parent height lower than when shown: an inset of -200 in a parent 2000 high becomes -2200.
  return shownTopInset - GetNode().Parent()->Size().y;
}

void SelectPuzzleView::SetInputGate(bool isOpen) {
  CanvasGroup& gate = *GetNode().Get<CanvasGroup>();
  gate.SetBlocksRaycasts(isOpen);
  gate.SetInteractable(isOpen);
}

// ---- Items

void SelectPuzzleView::RefreshItems() {
  ClearItems();
  if (puzzlePiecesPanel) {
    // Each child is a piece, or the proxy of one cluster.
    for (const Node* entry : puzzlePiecesPanel->PiecesParent().Children()) {
      auto* piece = entry->GetInChildren<PuzzlePiece>();
      if (piece && piece->State() == PuzzlePieceState::Tray) AddItem(piece->GetClusterPieces());
    }
  }
  UpdateSendText();
}

void SelectPuzzleView::ClearItems() {
  for (SelectPuzzleItem* item : spawnedItems) {
    // Deselects without notice, so OnItemSelectedChanged does not run, and selectionOrder has to
    // be cleared by hand below.
    item->SetSelected(false, false);
    item->GetNode().SetActive(false);
  }
  spawnedItems.clear();
  selectionOrder.clear();
}

void SelectPuzzleView::AddItem(const PieceList& group) {
  SelectPuzzleItem& item = GetPooledItem();
  item.GetNode().SetActive(true);
  item.InitializeFromPuzzlePieces(group, itemDisplaySize);
  spawnedItems.emplace_back(item);
}

SelectPuzzleItem& SelectPuzzleView::GetPooledItem() {
  // Items are taken from the front of the pool and given back all together, so the number shown is
  // the index of the next free one: with 3 shown out of 5, it is itemPool[3].
  if (spawnedItems.size() < itemPool.size()) return *itemPool[spawnedItems.size()];
  SelectPuzzleItem& item = *itemPool.emplace_back(selectPuzzleItem.Instantiate(*itemParents).Get<SelectPuzzleItem>());
  // Connected once, when the item is made. Doing it at each reuse would add a further connection
  // every time.
  item.OnSelectedChanged.Connect(*this, &SelectPuzzleView::OnItemSelectedChanged);
  return item;
}

void SelectPuzzleView::OnItemSelectedChanged(SelectPuzzleItem& item, bool selected) {
  // Removing first keeps an item from being listed twice, and one that is picked again goes to the
  // end.
  std::erase(selectionOrder, &item);
  if (selected) selectionOrder.emplace_back(item);
  UpdateSendText();
}

void SelectPuzzleView::UpdateSendText() {
  sendText->SetText(fmt::format("{0} ({1})", Localize("Send"), GetSelectedTrayPieceCount()));
}

int SelectPuzzleView::GetSelectedTrayPieceCount() const {
  return static_cast<int>(GetSelectedTrayPieceGroups().size());
}

std::vector<PieceList> SelectPuzzleView::GetSelectedTrayPieceGroups() const {
  // An item that was picked without notice has no place in the order, and comes last.
  auto items = selectionOrder;
  for (SelectPuzzleItem* item : spawnedItems) {
    if (item->IsSelected() && std::find(items.begin(), items.end(), item) == items.end()) items.emplace_back(item);
  }

  std::vector<PieceList> groups;
  for (const SelectPuzzleItem* item : items) {
    // Pieces may have left the tray since the item was built. A group with none left is dropped,
    // so it is neither counted nor given a place on the board.
    if (PieceList group = item->PiecesInTray(); item->IsSelected() && !group.empty())
      groups.push_back(std::move(group));
  }
  return groups;
}

// ---- Sending

std::vector<Vec2> SelectPuzzleView::GetOrderedBoardPositions(int count) const {
  if (!puzzle) return {};
  return SendGrid(count, puzzle->PuzzleBoardWorldRect(), puzzle->PuzzlePieceWorldSize());
}

void SelectPuzzleView::SendSelectedPiecesToBoard() {
  if (!puzzle) return;
  // Collected once, before anything moves: sending takes pieces out of the Tray state, and a later
  // call would leave them out.
  const std::vector<PieceList> groups = GetSelectedTrayPieceGroups();
  if (groups.empty()) {
    UpdateSendText();
    return CloseView();
  }

  // The loop below reads one position for each group, so the grid must return at least that many.
  const std::vector<Vec2> positions = GetOrderedBoardPositions(static_cast<int>(groups.size()));
  for (std::size_t index = 0; index < groups.size(); ++index)
    SendPiecesToOverlayPosition(groups[index], positions[index]);
  // Done once after the whole batch, and without moving the tray's scroll position.
  puzzlePiecesPanel->RebuildPiecesLayout(/*resetScrollPosition=*/false);
  CloseView();
  ClearItems();
}

void SelectPuzzleView::SendPiecesToOverlayPosition(const PieceList& group, Vec2 target) {
  PuzzlePiece& first = *group.front();
  // It may still be sliding into its slot.
  PieceGroup::Halt(first);
  Node& item = first.ItemNode();
  KillTweens(item);

  // The parent changes first because the local scale set next is relative to it.
  item.SetParent(puzzle->GetNode());
  item.SetPosition(target).SetLocalScale(PieceGroup::FullScale(first));
  PieceGroup::SetState(first, PuzzlePieceState::Overlay);
  PieceGroup::Unpack(first);

  for (PuzzlePiece* piece : group) {
    piece->GetNode().SetActive(true);
    // Each piece in turn goes to the end of its siblings, so the last of the group is drawn on top
    // of the others that share its parent.
    piece->GetNode().SetAsLastSibling();
    piece->puzzlePieceInteraction->SetTouchEnabled(true);
    piece->puzzlePieceInteraction->SetPosOffsetEnable(false);
  }
}

}  // namespace tesselko
