/*
 * Shows a piece or a cluster as one tile that can be picked. Initializing filters the given pieces
 * down to those in the tray, frees the pooled renderers and lays out one renderer for each piece
 * on a shared cell grid. The stored pieces are a snapshot, so PiecesInTray filters them again when
 * asked. Each change of selection passes through SetSelected, which tells listeners only if asked
 * to.
 */
#include "screens/game/tools/SelectPuzzleItem.h"

#include <algorithm>

#include <fmt/core.h>

#include "screens/game/tools/SelectPuzzlePieceRenderer.h"

namespace tesselko {
namespace {

// Skips null handles and repeats and keeps the order of first appearance, so the front piece stays
// the one that SourcePiece gives.
PieceList EachOnceIfInTray(const PieceList& pieces) {
  PieceList kept;
  for (const Handle<PuzzlePiece>& piece : pieces) {
    const bool inTray = piece && piece->State() == PuzzlePieceState::Tray;
    if (inTray && std::ranges::find(kept, piece.Get(), &Handle<PuzzlePiece>::Get) == kept.end()) kept.push_back(piece);
  }
  return kept;
}

}  // namespace

void SelectPuzzleItem::Awake() {
  SetSelected(false, false);
  clickBtn->onClick.Connect(*this, &SelectPuzzleItem::OnClickButtonClicked);
}

void SelectPuzzleItem::InitializeFromPuzzlePieces(const PieceList& sources, float displaySize,
                                                  const MaterialPtr& material) {
  // An inactive renderer counts as free in CreateRenderer, so this hands the whole pool back
  // before the new layout.
  for (const SelectPuzzlePieceRenderer* renderer : rendererPool) renderer->GetNode().SetActive(false);
  sourcePieces = EachOnceIfInTray(sources);
  // With no piece left in the tray the tile draws nothing, and the polygon and node name stay as
  // they were.
  if (const PuzzlePiece* first = SourcePiece()) {
    polygon = first->GetPolygon();
    GetNode().SetName(IsCluster() ? fmt::format("SelectPuzzleClusterItem: {0}", sourcePieces.size())
                                  : fmt::format("SelectPuzzleItem: {0}:{1}", first->Location().x, first->Location().y));
    LayoutSourcePieces(displaySize, material);
  }
  SetSelected(false, false);
}

void SelectPuzzleItem::InitializeFromPuzzleCluster(const PuzzlePieceCluster* cluster, float displaySize,
                                                   const MaterialPtr& material) {
  if (!cluster || cluster->PuzzlePieces().empty()) return;
  InitializeFromPuzzlePieces(cluster->PuzzlePieces(), displaySize, material);
}

PieceList SelectPuzzleItem::PiecesInTray() const {
  return EachOnceIfInTray(sourcePieces);
}

void SelectPuzzleItem::SetSelected(bool selected, bool notify) {
  isSelected = selected;
  selectObj->SetActive(selected);
  if (notify) OnSelectedChanged.Emit(*this, selected);
}

float SelectPuzzleItem::GetDefaultPieceRootDisplaySize(float fallback) {
  if (!defaultPieceRootDisplaySize) {
    const float width = pieceRoot->Size().x;
    // Kept because LayoutSourcePieces resizes pieceRoot. Measuring again after a cluster of 1 by 3
    // would give a third of the width.
    defaultPieceRootDisplaySize = width > 0 ? width : fallback;
  }
  return *defaultPieceRootDisplaySize;
}

void SelectPuzzleItem::LayoutSourcePieces(float displaySize, const MaterialPtr& material) {
  if (displaySize > 0) GetNode().SetSize(Vec2(displaySize));
  const float side = displaySize > 0 ? displaySize : GetDefaultPieceRootDisplaySize(SourcePiece()->GetNode().Size().x);

  Vec2Int first = SourcePiece()->Location();
  Vec2Int last = first;
  for (const PuzzlePiece* piece : sourcePieces) {
    first = glm::min(first, piece->Location());
    last = glm::max(last, piece->Location());
  }
  // Both ends count, hence the 1: columns 3 to 5 are 3 cells.
  const Vec2 cells = last - first + 1;
  // The longer side decides, so the cells stay square and the cluster fits: 3 by 2 cells in a side
  // of 136 get about 45 each.
  const float cellSize = side / std::max(cells.x, cells.y);
  pieceRoot->SetSize(cells * cellSize).SetLocalScale(1.0f);

  for (const PuzzlePiece* piece : sourcePieces) {
    SelectPuzzlePieceRenderer& renderer = CreateRenderer();
    // Places the middle of the cell relative to the middle of the cluster. With 3 columns, the
    // first lies at 0 + 0.5 - 1.5 = -1 cell, the others at 0 and 1.
    renderer.GetNode().SetAnchoredPosition((Vec2(piece->Location() - first) + 0.5f - cells / 2.0f) * cellSize);
    // Marks the renderer as taken. Left inactive, it would be handed out again for the next piece.
    renderer.GetNode().SetActive(true);
    renderer.InitializeFromPuzzlePiece(*piece, cellSize, material);
  }
}

SelectPuzzlePieceRenderer& SelectPuzzleItem::CreateRenderer() {
  for (SelectPuzzlePieceRenderer* renderer : rendererPool) {
    if (!renderer->GetNode().IsActiveSelf()) return *renderer;
  }
  return *rendererPool.emplace_back(SelectPuzzlePieceRenderer::Create(*pieceRoot));
}

}  // namespace tesselko
