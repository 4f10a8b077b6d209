/*
 * Spends a hint by flying unplaced pieces to their cells and running the snap test there.
 * AutoSnapToBoard decides whether a hint is possible and how much it is worth, PlacePieces walks
 * the candidates one at a time, and SetPieceToBoard takes a piece or cluster through its flight.
 * The inFlight list is what Carries reads meanwhile, and the future handed out at the start is
 * answered when PlacePieces ends.
 */
#include "puzzle/tray/TrayHint.h"

#include <algorithm>

#include "engine/core/ScopeExit.h"
#include "engine/tween/Tweens.h"
#include "puzzle/input/PuzzlePieceInteraction.h"
#include "puzzle/tray/PieceGroup.h"
#include "puzzle/tray/TrayTutorials.h"
#include "saves/Settings.h"

namespace tesselko {
namespace {

constexpr Seconds FlightTime = 0.1f;
constexpr Seconds PauseBetweenPieces = 0.1f;

// Null counts as not placed, and so does a piece that lies loose in the Overlay state.
bool IsPlaced(const PuzzlePiece* piece) {
  return piece && piece->State() == PuzzlePieceState::Board;
}

}  // namespace

TrayHint::TrayHint(const TrayParts& parts, TrayList& list, const TrayDrags& drags)
    : parts(parts), list(list), drags(drags) {
  parts.puzzle->OnPuzzleClearedValues.Connect(*this, [this] { tasks.StopAll(); });
}

Future<bool> TrayHint::AutoSnapToBoard() {
  Future<bool> result;
  const auto unplaced = static_cast<int>(std::ranges::count(parts.puzzle->PuzzlePieces(), false, IsPlaced));
  if (!parts.puzzle->HasFreeSnap() || !parts.puzzle->IsActive() || unplaced == 0) {
    result.Complete(false);
    return result;
  }
  if (auto* tutorials = TryLocate<TrayTutorials>()) tutorials->FinishFirstPlay();
  tasks.Start(PlacePieces(GetAutoSnapCount(unplaced), result));
  return result;
}

int TrayHint::GetAutoSnapCount(int unplacedCount) {
  // Counts the thresholds that are not above unplacedCount, so they must be in ascending order.
  // With thresholds 1, 10 and 50, for example, 12 unplaced pieces would give 2.
  const auto& thresholds = Settings::PuzzleSettings::SnapPieceCountCondition;
  return static_cast<int>(std::ranges::upper_bound(thresholds, unplacedCount) - thresholds.begin());
}

Routine TrayHint::PlacePieces(int allowance, Future<bool> result) {
  bool movedAny = false;
  const ScopeExit answer{[&] { result.Complete(movedAny); }};

  // Taken once, so a piece that gains a placed neighbour during this hint has to wait for the next
  // one.
  const PieceList candidates = GetCanSnapPieces();
  for (const PuzzlePieceState from : {PuzzlePieceState::Tray, PuzzlePieceState::Overlay}) {
    for (const Handle<PuzzlePiece>& piece : candidates) {
      if (allowance < 1) co_return;
      if (piece->State() != from || drags.Holds(*piece) || Carries(*piece)) continue;

      const bool alone = !piece->Cluster();
      // May go below zero: a cluster of 3 taken with 2 left gives -1, and the next check ends the
      // hint.
      allowance -= static_cast<int>(piece->GetClusterPieces().size());
      movedAny = true;
      co_await SetPieceToBoard(piece);
      if (alone) co_await WaitRealtime(PauseBetweenPieces);
    }
  }
}

Routine TrayHint::SetPieceToBoard(Handle<PuzzlePiece> piece) {
  Puzzle& puzzle = *parts.puzzle;
  PieceGroup::Halt(*piece);
  // Out of the list while the cluster is still one item; Unpack comes after, so the tray loses a
  // single slot.
  list.TakeOut(piece->ItemNode(), puzzle.GetNode());
  PieceGroup::Unpack(*piece);
  PieceGroup::SetState(*piece, PuzzlePieceState::Overlay);

  const PieceList group = piece->GetClusterPieces();
  inFlight.insert(inFlight.end(), group.begin(), group.end());
  const ScopeExit land{[&] {
    for (const PuzzlePiece* member : group) std::erase(inFlight, member);
  }};
  for (PuzzlePiece* member : group) {
    member->GetNode().SetActive(true);
    member->puzzlePieceInteraction->SetTouchEnabled(false);
    TweenLocalMove(member->GetNode(), puzzle.LocalCellCenter(member->Location()), FlightTime);
    member->DoScaleTween(Vec2(1), FlightTime);
  }
  co_await WaitRealtime(FlightTime);
  // The snap takes loose neighbours along, and must not take one from under a finger.
  co_await WaitUntil{[this] { return drags.IsEmpty(); }};

  // The wait can be long, and the piece may have been placed by then. Otherwise the tweens are
  // finished first, so that the snap test sees the group at its cells.
  if (!IsPlaced(piece)) {
    for (PuzzlePiece* member : group) {
      CompleteTweens(member->GetNode());
      member->puzzlePieceInteraction->SetTouchEnabled(true);
    }
    puzzle.CheckPuzzlePiece(group.front(), /*isLiveSnap=*/false);
  }
  list.Settle();
}

// Those on the border or beside a placed piece, in the puzzle's order.
PieceList TrayHint::GetCanSnapPieces() const {
  const Puzzle& puzzle = *parts.puzzle;
  PieceList candidates;
  for (PuzzlePiece* piece : puzzle.PuzzlePieces()) {
    const auto isPlacedAt = [&](int x, int y) { return IsPlaced(puzzle.PieceOf(piece->Location() + Vec2Int{x, y})); };
    if (piece->IsCorner() || isPlacedAt(-1, 0) || isPlacedAt(1, 0) || isPlacedAt(0, -1) || isPlacedAt(0, 1)) {
      candidates.emplace_back(piece);
    }
  }
  return candidates;
}

}  // namespace tesselko
