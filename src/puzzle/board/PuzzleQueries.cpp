// What the tools ask about the pieces, and the list of clusters.

#include <algorithm>
#include <array>
#include <iterator>

#include "puzzle/board/Puzzle.h"

namespace tesselko {
namespace {

PieceList Filter(const PieceList& pieces, PuzzlePieceState state, auto condition) {
  PieceList found;
  std::ranges::copy_if(pieces, std::back_inserter(found),
                       [&](const PuzzlePiece* piece) { return piece->State() == state && condition(*piece); });
  return found;
}

}  // namespace

// A squared distance of 1 means one step along one axis: the piece of (2, 3) gets those of (1, 3),
// (3, 3), (2, 2) and (2, 4), while a diagonal one is at 2 and the piece itself at 0.
PieceList Puzzle::GetNeighborsOnBoard(const PuzzlePiece& piece) const {
  return Filter(puzzlePieces, PuzzlePieceState::Board,
                [&](const PuzzlePiece& other) { return SqrLength(other.Location() - piece.Location()) == 1; });
}

bool Puzzle::IsAllCornerPiecesOnBoard() const {
  return AreAllEdgePiecesInRegionOnBoard(1, 0);
}

bool Puzzle::IsAnySideAllCornerPiecesOnBoard() const {
  // Without pieces the test below would hold for each side and report a finished one.
  if (puzzlePieces.empty()) return false;
  const Vec2Int last = BoardCells() - 1;
  // One-cell strips in the order top, bottom, left, right, since rows count from the bottom. On a
  // board of 6 by 4, the top is (0, 3) to (5, 3).
  const std::array<Region, 4> sides{
      {{{0, last.y}, last}, {{0, 0}, {last.x, 0}}, {{0, 0}, {0, last.y}}, {{last.x, 0}, last}}};
  return std::ranges::any_of(sides, [this](const Region& side) {
    return std::ranges::all_of(puzzlePieces, [&](const PuzzlePiece* piece) {
      return piece->State() == PuzzlePieceState::Board || !side.Contains(piece->Location());
    });
  });
}

void Puzzle::ShowAllNonCornerPiecesOnBoard(bool isShow) {
  for (PuzzlePiece* piece : puzzlePieces) {
    if (piece->State() != PuzzlePieceState::Overlay || piece->IsCorner()) continue;
    const bool passesRegionFilter = !IsRegionFilterOn() || IsPieceRelatedToActiveRegion(*piece);
    // With isShow off, an inner piece stays visible if its cluster holds an edge piece, since
    // hiding it would tear the cluster apart.
    piece->GetNode().SetActive(passesRegionFilter && (isShow || IsEdgePieceOrCluster(*piece)));
  }
}

PieceList Puzzle::GetNoConnectPiecesOnBorad() const {
  return Filter(puzzlePieces, PuzzlePieceState::Overlay, [](const PuzzlePiece& piece) { return !piece.Cluster(); });
}

std::vector<Handle<PuzzlePieceCluster>> Puzzle::GetNoConnectClustersOnBoard() const {
  std::vector<Handle<PuzzlePieceCluster>> loose;
  for (const auto& cluster : clusters) {
    const PieceList& members = cluster->PuzzlePieces();
    if (!members.empty() && members.front()->State() == PuzzlePieceState::Overlay) loose.emplace_back(*cluster);
  }
  return loose;
}

PuzzlePieceCluster& Puzzle::CreateCluster() {
  return *clusters.emplace_back(std::make_unique<PuzzlePieceCluster>(*this));
}

void Puzzle::ClearCluster(PuzzlePieceCluster* cluster) {
  const auto place = std::ranges::find(clusters, cluster, &std::unique_ptr<PuzzlePieceCluster>::get);
  if (place == clusters.end()) return;
  // Held until the end of the method so that the listeners of OnClusterRemoved still get a live
  // cluster, though the list no longer has it.
  const std::unique_ptr<PuzzlePieceCluster> removed = std::move(*place);
  clusters.erase(place);

  removed->DestroyWrapper();
  for (PuzzlePiece* piece : removed->PuzzlePieces()) {
    // A member may have moved on to another cluster already, and that link must stay.
    if (piece->Cluster() == cluster) piece->SetCluster(nullptr);
  }
  OnClusterRemoved.Emit(*removed);
}

}  // namespace tesselko
