#include "puzzle/tray/TrayFilter.h"

#include <algorithm>

namespace tesselko {
namespace {

// The piece that stands for each item under `parent`, from the last item to the first.
PieceList ItemsLastFirst(const Node& parent) {
  PieceList items;
  for (int index = parent.ChildCount() - 1; index >= 0; --index) {
    if (auto* piece = parent.Child(index).GetInChildren<PuzzlePiece>()) items.emplace_back(piece);
  }
  return items;
}

}  // namespace

// Leaving from the end, each item notes the index it had before any other left. That also stacks the hidden ones so
// that they return lowest index first, which restores the order.
void TrayFilter::ApplyTrayFilters() {
  const PieceList hidden = ItemsLastFirst(*parts.notConerPiecesParent);
  for (PuzzlePiece* piece : ItemsLastFirst(*parts.piecesParent)) {
    if (ShouldShowTrayPiece(*piece)) continue;
    piece->indexInPieceList = piece->ItemNode().SiblingIndex();
    piece->ItemNode().SetParent(*parts.notConerPiecesParent);
  }
  for (PuzzlePiece* piece : hidden) {
    if (!IsBackNotConerPiecesParent(*piece)) continue;
    piece->ItemNode().SetParent(*parts.piecesParent);
    piece->ItemNode().SetSiblingIndex(piece->indexInPieceList);
  }
  list.ScrollToStart();
  list.Settle();
}

bool TrayFilter::ShouldShowTrayPiece(PuzzlePiece& piece) const {
  if (piece.State() != PuzzlePieceState::Tray) return false;
  const PieceList group = piece.GetClusterPieces();
  const auto isBorder = [](const PuzzlePiece* member) { return member->IsCorner(); };
  const auto isInRegion = [this](const PuzzlePiece* member) {
    return parts.puzzle->IsPieceInRegion(member, region->divisionCount, region->regionIndex);
  };
  return (!isSortCornerPieces || std::ranges::any_of(group, isBorder)) &&
         (!region || std::ranges::any_of(group, isInRegion));
}

}  // namespace tesselko
