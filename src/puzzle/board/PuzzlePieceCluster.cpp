/*
 * Keeps a cluster's members and outermost pieces, and moves the group onto one proxy node and
 * back. Min(), Max() and Span() rest on the four extremes, so they need at least one member. The
 * proxy sits at the mean of the members' positions, and DestroyWrapper() hands the members to
 * whatever parent it has by then.
 */
#include "puzzle/board/PuzzlePieceCluster.h"

#include <algorithm>

#include <fmt/core.h>

#include "puzzle/board/ClusterWrapperArea.h"
#include "puzzle/board/Puzzle.h"

namespace tesselko {
namespace {

constexpr Vec2 HitAreaSize{230, 230};

}  // namespace

PuzzlePieceCluster::PuzzlePieceCluster(Puzzle& puzzle) : puzzle(puzzle) {}

void PuzzlePieceCluster::AddPuzzlePiece(PuzzlePiece& puzzlePiece) {
  puzzlePieces.emplace_back(puzzlePiece);
  const Vec2Int cell = puzzlePiece.Location();
  // The extremes are settled here once, so a piece needs its polygon before it joins.
  if (!top || top->Location().y < cell.y) top = puzzlePiece;
  if (!bottom || bottom->Location().y > cell.y) bottom = puzzlePiece;
  if (!right || right->Location().x < cell.x) right = puzzlePiece;
  if (!left || left->Location().x > cell.x) left = puzzlePiece;
}

void PuzzlePieceCluster::SetPiecesState(PuzzlePieceState state) {
  for (PuzzlePiece* piece : puzzlePieces) piece->SetState(state);
}

Vec2 PuzzlePieceCluster::Min() const {
  return Vec2(left->GetNode().Position().x, bottom->GetNode().Position().y) - puzzle->HalfPuzzlePieceWorldSize();
}

Vec2 PuzzlePieceCluster::Max() const {
  return Vec2(right->GetNode().Position().x, top->GetNode().Position().y) + puzzle->HalfPuzzlePieceWorldSize();
}

void PuzzlePieceCluster::CreateClusterWrapper() {
  if (wrapper || puzzlePieces.empty()) return;

  Vec2 center;
  for (PuzzlePiece* piece : puzzlePieces) {
    // Its move would go on in the proxy's space, and tear the cluster apart.
    piece->FinishMove();
    center += piece->GetNode().Position() / static_cast<float>(puzzlePieces.size());
  }

  const PuzzlePiece& first = *puzzlePieces.front();
  const Vec2 cell = first.GetNode().Size();
  const float maxSpan = std::max(Span().x, Span().y);
  const int label = puzzle->GetPuzzleData()->IndexOf(first.Location());
  wrapper = first.GetNode().Parent()->AddChild(fmt::format("ClusterWrapper_{}", label));
  // The two scales cancel out: a cluster of 3 by 2 cells gets a proxy at 3 times the piece's scale
  // and content at 1/3. With the proxy at scale 1, the longer side then fits one cell.
  wrapper->SetAnchors({0, 0}).SetSize(cell).SetPosition(center).SetLocalScale(first.GetNode().LocalScale() * maxSpan);

  Node& content = wrapper->AddChild("ClusterContent").SetSize(cell * Span()).SetLocalScale(1 / maxSpan);
  for (PuzzlePiece* piece : puzzlePieces) piece->GetNode().SetParent(content);

  Node& area = wrapper->AddChild("ClusterWrapperArea").SetSize(HitAreaSize);
  area.Add<Image>(Color::Clear());
  area.Add<ClusterWrapperArea>().Initialize(*this);
}

void PuzzlePieceCluster::DestroyWrapper() {
  if (!wrapper) return;
  Node& proxy = *std::exchange(wrapper, nullptr);
  for (PuzzlePiece* piece : puzzlePieces) {
    // A member that was already moved elsewhere, such as to the board, stays there.
    if (piece->GetNode().IsWithin(proxy)) piece->GetNode().SetParent(*proxy.Parent());
  }
  // The node lives until the frame ends. Left in the tray it would count as an item that long.
  proxy.SetActive(false);
  proxy.SetParent(puzzle->GetNode());
  proxy.Destroy();
}

float PuzzlePieceCluster::GetInPuzzleScale() const {
  // Child 0 has to stay the content node: its scale of 1/3 gives back 3.
  return wrapper && wrapper->ChildCount() > 0 ? 1 / wrapper->Child(0).LocalScale().x : 1;
}

Vec2 PuzzlePieceCluster::Span() const {
  // Both end cells count, so columns 2 to 4 span 4 - 2 + 1 = 3 cells.
  return Vec2(right->Location().x - left->Location().x, top->Location().y - bottom->Location().y) + 1.0f;
}

}  // namespace tesselko
