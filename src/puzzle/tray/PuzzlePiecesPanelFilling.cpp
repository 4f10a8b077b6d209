// Filling the tray at the start of a game.

#include <algorithm>
#include <map>

#include "puzzle/tray/PuzzlePiecesPanel.h"
#include "puzzle/tray/TrayDeal.h"
#include "puzzle/tray/TrayTutorials.h"
#include "saves/GameState.h"

namespace tesselko {
namespace {

// The screen may still be sliding in.
constexpr Seconds CullingDelay = 0.4f;

// Null counts as not in the tray, so what PieceOf gives can be tested directly.
bool IsInTray(const PuzzlePiece* piece) {
  return piece && piece->State() == PuzzlePieceState::Tray;
}

}  // namespace

void PuzzlePiecesPanel::Initialize(const PieceList& pieces) {
  const SavedGameData* save = parts.puzzle->GetSavedGameData();
  // A save without tray records is treated like a new game, and its tray is dealt.
  const bool resumes = save && !save->trayData.empty();
  auto* tutorials = TryLocate<TrayTutorials>();
  const bool forTutorial = !resumes && tutorials && tutorials->NeedsFirstPlay();

  // Clusters go in before the loose pieces: Deal leaves out clustered pieces and appends behind
  // them, and Restore can move a cluster by its proxy.
  CreateTrayClusters();
  if (resumes) {
    Restore(pieces, save->trayData);
  } else {
    Deal(pieces, forTutorial);
  }

  GetNode().SetActive(GameState::CurrentGameType() != GameType::PieceHunter);
  ResetPuzzlePiecesPanel();
  list.Reset(parts.puzzle->PuzzlePieceRectSize());
  list.UpdatePiecesLayout();
  // If the tray is filled again within the delay, the earlier wait must not start the culling too
  // soon.
  cullingDelay.Stop();
  cullingDelay = StartTask(DelayGetViewportCorners());
  // Comes after the layout, because the demonstration's copies start from where the pieces now
  // lie.
  if (forTutorial) StartFirstPlayDemo();
}

void PuzzlePiecesPanel::CreateTrayClusters() {
  for (const auto& cluster : parts.puzzle->Clusters()) {
    const PieceList& members = cluster->PuzzlePieces();
    // The test for empty is needed, as all_of is true for a cluster without members.
    if (members.empty() || cluster->Wrapper() || !std::ranges::all_of(members, IsInTray)) continue;
    // Their cells say how they fit together, whatever became of their positions.
    for (PuzzlePiece* member : members) {
      Append(*member);
      // With cells 100 units wide and high, the piece of cell (3, 2) goes to (300, 200), next to
      // that of (2, 2) at (200, 200).
      member->GetNode().SetAnchoredPosition(Vec2(member->Location()) * parts.puzzle->PuzzlePieceRectSize());
    }
    cluster->CreateClusterWrapper();
    cluster->Wrapper()->SetLocalScale(1);
  }
}

void PuzzlePiecesPanel::Deal(const PieceList& pieces, bool forTutorial) {
  std::vector<Vec2Int> cells;
  for (const PuzzlePiece* piece : pieces) {
    // Pieces in clusters are already in the tray by way of CreateTrayClusters.
    if (IsInTray(piece) && !piece->Cluster()) cells.push_back(piece->Location());
  }
  const PuzzleData& data = *parts.puzzle->GetPuzzleData();
  cells = TrayDeal::SortPiece(cells, {data.columns, data.rows});
  if (forTutorial) TrayDeal::BringTutorialCellsForward(cells);
  for (const Vec2Int& cell : cells) Append(*parts.puzzle->PieceOf(cell));
}

void PuzzlePiecesPanel::Restore(const PieceList& pieces, const std::vector<PuzzlePieceTrayData>& records) {
  // Every piece goes in first, so that one without a record is left at the end and not lost.
  for (PuzzlePiece* piece : pieces) {
    if (IsInTray(piece)) Append(*piece);
  }
  // Sorts the records by index and, unlike a map, keeps those that share one.
  std::multimap<int, Vec2Int> order;
  for (const PuzzlePieceTrayData& record : records) order.emplace(record.indexInTray, record.boardLocation);
  // Each item is moved to the front, so the records are taken from last to first: 2, 1, 0 leaves
  // 0, 1, 2. A cluster moves once for each recorded member and ends up at its lowest index: with
  // members at 1 and 4, at 1.
  for (auto place = order.rbegin(); place != order.rend(); ++place) {
    const PuzzlePiece* piece = parts.puzzle->PieceOf(place->second);
    if (IsInTray(piece)) piece->ItemNode().SetAsFirstSibling();
  }
}

void PuzzlePiecesPanel::Append(PuzzlePiece& piece) {
  Node& item = piece.ItemNode();
  // Keeps the local pose, so the world position from before is not carried over.
  item.SetParent(PiecesParent(), KeepPose::Local);
  item.SetLocalScale(1).SetAsLastSibling();
}

void PuzzlePiecesPanel::StartFirstPlayDemo() {
  PieceList shown;
  for (const Vec2Int& cell : TrayDeal::TutorialCells) {
    PuzzlePiece* piece = parts.puzzle->PieceOf(cell);
    // The demonstration needs both pieces loose in the tray, and is left out if either is not.
    if (!IsInTray(piece) || piece->Cluster()) return;
    shown.emplace_back(piece);
  }

  FirstPlayDemo demo{.tray = GetNode(), .boardScale = parts.puzzlePanel->GetNode().LocalScale()};
  for (const PuzzlePiece* piece : shown) {
    // Copies make the move, so the real pieces stay in their slots.
    demo.pieces.emplace_back(
        piece->CreateCopy(*parts.movingPiecesParent).GetNode().SetPosition(piece->GetNode().Position()));
    demo.cellPositions.push_back(parts.puzzle->GetPiecesPositionByIndexPos(piece->IndexX(), piece->IndexY()));
  }
  // FollowRefit takes this handle as the sign that the demonstration is running. It then starts
  // over, since the board's scale and the cell positions are read only here.
  demoPiece = demo.pieces.front();
  Locate<TrayTutorials>().StartFirstPlay(demo);
}

Routine PuzzlePiecesPanel::DelayGetViewportCorners() {
  co_await Wait(CullingDelay);
  list.StartCulling();
}

}  // namespace tesselko
