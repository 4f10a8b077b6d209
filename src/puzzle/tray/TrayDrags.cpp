/*
 * Follows each held piece from touch to release with one record per piece. A touch on a tray piece
 * only makes the record; the gesture then decides between scrolling and pulling, and a pull past
 * the lift line moves the piece to the drag canvas in state Overlay. A piece from the board goes
 * there at once. Release removes the record first and then puts the piece into the tray or tests
 * it for a snap on the board. While it is held over the board, a live snap can end the drag early.
 */
#include "puzzle/tray/TrayDrags.h"

#include <algorithm>

#include "analytics/AppAnalyticHandler.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tweens.h"
#include "puzzle/input/PuzzlePieceInteraction.h"
#include "puzzle/tray/PieceGroup.h"
#include "puzzle/tray/TrayTutorials.h"
#include "saves/GameState.h"

namespace tesselko {
namespace {

// A piece leaves the tray when its middle comes within this many slot sizes of the bar's top.
constexpr float TrayLiftBoundaryInsetRatio = 0.5f;
// It goes back in when less than this share of its height shows above the bar.
constexpr float DragOutBoundaryRatio = 0.4f;
constexpr Seconds LiftTime = 0.07f;
// At most 40 snap tests a second for each held piece.
constexpr Seconds LiveSnapCheckInterval = 0.025f;

}  // namespace

// Pieces are hooked up as they are created, so this has to exist before the puzzle makes its first
// one.
TrayDrags::TrayDrags(const TrayParts& parts, TrayList& list) : parts(parts), list(list) {
  parts.puzzle->OnPuzzlePieceCreated.Connect(*this, &TrayDrags::OnPuzzlePieceCreated);
  parts.puzzle->OnPuzzleClearedValues.Connect(*this, &TrayDrags::OnPuzzleClearedValue);
  parts.puzzlePanel->OnScaleUpdate.Connect(*this, &TrayDrags::OnPuzzlePanelScaleUpdated);
}

bool TrayDrags::Holds(const PuzzlePiece& piece) const {
  // Compares item nodes and not pieces, so every member of a held cluster counts as held.
  return std::ranges::any_of(
      movingPieces, [&](const MovingPieceData& moving) { return &moving.GetMoveTransform() == &piece.ItemNode(); });
}

void TrayDrags::Clear() {
  // Only the records go. The pieces stay where they are, and a later release finds no record and
  // does nothing.
  movingPieces.clear();
  RestoreTrayScrollAfterPieceDrag();
  lastPieceTarget.HideLastPieceTarget();
}

void TrayDrags::OnPuzzlePieceCreated(PuzzlePiece& piece) {
  PuzzlePieceInteraction& interaction = *piece.puzzlePieceInteraction;
  interaction.OnPiecePointerDown.Connect(*this, &TrayDrags::OnPiecePointerDown);
  interaction.OnPieceDrag.Connect(*this, &TrayDrags::OnPieceDrag);
  interaction.OnPiecePointerUp.Connect(*this, &TrayDrags::OnPiecePointerUp);
  interaction.OnPiecePositionUpdated.Connect(*this, &TrayDrags::OnPiecePositionUpdated);
}

// ---- Events

void TrayDrags::OnPiecePointerDown(const PointerFrame& frame, PuzzlePiece& piece) {
  if (auto* tutorials = TryLocate<TrayTutorials>()) tutorials->FinishFirstPlay();
  // A second finger on a held piece is ignored, and the first one keeps it.
  if (Find(piece)) return;

  CreateMovingPieceData(frame, piece);
  // A piece in state Tray stays in its slot for now, as the finger may only want to scroll.
  if (piece.State() == PuzzlePieceState::Overlay) {
    PickUp(piece);
    piece.puzzlePieceInteraction->SetPosOffest(frame.pos);
  }
}

void TrayDrags::OnPieceDrag(const PointerFrame& frame, PuzzlePiece& piece) {
  MovingPieceData* moving = Find(piece);
  // Lift sets the state to Overlay, so this handler has no part in the rest of the drag. Other
  // fingers are turned away by their id.
  if (piece.State() != PuzzlePieceState::Tray || !moving || moving->pointerId != frame.id) return;

  PuzzlePieceInteraction& interaction = *piece.puzzlePieceInteraction;
  const float pointerY = Screen::ToWorld(frame.pos).y;
  const float targetY = interaction.GetTrayTargetWorldY(pointerY);
  const bool pastLiftLine = IsTrayPiecePastLiftLine(targetY);

  TrayGesture& gesture = moving->gesture;
  // Read before Advance, so that the scroll is locked just once, in the frame in which the pull
  // begins.
  const bool wasPulling = gesture.State() == TrayGestureState::PieceDrag;
  gesture.Advance(frame.pos - moving->pointerDownPosition, pastLiftLine);
  if (gesture.PieceFollowsFinger()) interaction.MoveInPieceList(pointerY);
  if (gesture.State() != TrayGestureState::PieceDrag) return;

  if (!wasPulling) LockTrayScrollForPieceDrag(*moving);
  // May happen in the very frame in which the pull began, by which time the scroll is already
  // locked.
  if (pastLiftLine) Lift(frame, piece, targetY);
}

void TrayDrags::OnPiecePointerUp(const PointerFrame&, PuzzlePiece& piece) {
  const MovingPieceData* moving = Find(piece);
  if (!moving) return;
  // A copy, since removing the record leaves the pointer dangling.
  const MovingPieceData released = *moving;
  RemoveMovingPieceData(piece);
  if (piece.State() != PuzzlePieceState::Tray) return OnPieceDrop(released);

  Node& item = released.GetMoveTransform();
  // The piece never left its slot in the list, so it only has to return to the slot's height.
  TweenAnchoredY(item, list.SlotOf(item).y, TrayList::AnimTime);
}

void TrayDrags::OnPiecePositionUpdated(PuzzlePiece& piece) {
  MovingPieceData* moving = Find(piece);
  // Over the tray there is no live snap, or a piece could be placed on its way back in.
  if (!moving || Time::UnscaledNow() < moving->nextLiveSnapCheckTime || IsMovingPieceInPanel(piece)) return;
  // Set before the test, so that one that fails also waits for its next turn.
  moving->nextLiveSnapCheckTime = Time::UnscaledNow() + LiveSnapCheckInterval;
  if (parts.puzzle->CanSnapPuzzlePiece(&piece)) TryCompleteLiveSnap(*moving);
}

void TrayDrags::OnPuzzlePanelScaleUpdated(float) {
  for (const MovingPieceData& moving : movingPieces) {
    PuzzlePiece& piece = *moving.puzzlePiece;
    // The drag canvas lies outside the board view and does not zoom with it, so held pieces are
    // rescaled here. Those still in the tray keep their size.
    if (piece.State() == PuzzlePieceState::Overlay) piece.ItemNode().SetLocalScale(HeldScale(piece));
  }
}

// ---- Records

TrayDrags::MovingPieceData* TrayDrags::Find(const PuzzlePiece& piece) {
  const auto found =
      std::ranges::find_if(movingPieces, [&](const auto& moving) { return moving.puzzlePiece == &piece; });
  // Points into the vector, so it is good only until a record is added or removed.
  return found == movingPieces.end() ? nullptr : &*found;
}

void TrayDrags::CreateMovingPieceData(const PointerFrame& frame, PuzzlePiece& piece) {
  // The content position is kept so that a pull can undo the scrolling that came before it.
  movingPieces.push_back({.puzzlePiece = piece,
                          .pointerId = frame.id,
                          .pointerDownPosition = frame.pos,
                          .scrollContentStartPosition = parts.piecesParent->AnchoredPosition()});
  ReportDrag(piece);
}

void TrayDrags::RemoveMovingPieceData(const PuzzlePiece& piece) {
  std::erase_if(movingPieces, [&](const MovingPieceData& moving) { return moving.puzzlePiece == &piece; });
  lastPieceTarget.HideLastPieceTarget();
  RestoreTrayScrollAfterPieceDrag();
}

void TrayDrags::ReportDrag(const PuzzlePiece& piece) const {
  const PuzzleData& data = *parts.puzzle->GetPuzzleData();
  const auto report = piece.State() == PuzzlePieceState::Tray ? AppAnalyticHandler::LogEventPieceDragFromBottom
                                                              : AppAnalyticHandler::LogEventPieceDragFromBoard;
  report(data.puzzleId, parts.puzzle->GetPiecesCount(), data.columns * piece.IndexX() + piece.IndexY());
}

void TrayDrags::LockTrayScrollForPieceDrag(const MovingPieceData& moving) {
  parts.scorllRect->StopMovement();
  // Puts the tray back to where it was when the finger came down, if the gesture began as a pull.
  if (moving.gesture.BeganAsPull()) parts.scorllRect->SetContentPosition(moving.scrollContentStartPosition);
  list.LockScroll(true);
}

// ---- Taking up and putting down

void TrayDrags::PickUp(PuzzlePiece& piece) {
  // Halted first, because the proxy is made around the pieces as they stand, and because a snap
  // test left from the last drop must not run while the piece is held again.
  PieceGroup::Halt(piece);
  PieceGroup::Pack(piece);
  piece.ItemNode().SetParent(*parts.movingPiecesParent);
  // It may have been caught while still growing or shrinking from its last drop.
  piece.ItemNode().SetLocalScale(HeldScale(piece));
  lastPieceTarget.ShowLastPieceTarget(piece);
}

void TrayDrags::Lift(const PointerFrame& frame, PuzzlePiece& piece, float targetWorldY) {
  PieceGroup::SetState(piece, PuzzlePieceState::Overlay);
  // The tray may have scrolled it out of sight under the finger.
  piece.ItemNode().SetActive(true);
  list.TakeOut(piece.ItemNode(), *parts.movingPiecesParent);
  list.AnimateListReorder();
  // Grows from tray size to board size over a moment, while PickUp sets the scale at once.
  piece.DoScaleTween(HeldScale(piece), LiftTime);

  // This ends the scroll view's own drag, so the rest of the finger's way does not move the tray.
  parts.scorllRect->SetEnabled(false);
  parts.scorllRect->SetEnabled(true);

  PuzzlePieceInteraction& interaction = *piece.puzzlePieceInteraction;
  interaction.SetPosOffest(frame.pos, targetWorldY);
  interaction.SetPosOffsetEnable(true, LiftTime);
  interaction.SetToOverlayState(frame, /*fromTray=*/true);
  lastPieceTarget.ShowLastPieceTarget(piece);
}

Vec2 TrayDrags::HeldScale(const PuzzlePiece& piece) const {
  // At a board zoom of 1.5, a lone piece is held at 1.5 and a cluster whose full scale is 2 at 3.
  return parts.puzzlePanel->GetNode().LocalScale() * PieceGroup::FullScale(piece);
}

void TrayDrags::OnPieceDrop(const MovingPieceData& target) {
  // The state is Overlay by now, so it is the position that decides where the piece goes.
  if (IsMovingPieceInPanel(*target.puzzlePiece)) {
    DropIntoTray(*target.puzzlePiece);
  } else {
    DropOnBoard(target);
  }
}

void TrayDrags::DropIntoTray(PuzzlePiece& piece) {
  // The index is worked out before Insert runs, while the piece is still where the finger left it.
  list.Insert(piece.ItemNode(), list.DropIndexFor(piece));
  PieceGroup::SetState(piece, PuzzlePieceState::Tray);
  piece.DoScaleTween(Vec2(1));
  list.AnimateListReorder();
  if (auto* tutorials = TryLocate<TrayTutorials>()) tutorials->OnPuzzleInTray();
}

void TrayDrags::DropOnBoard(const MovingPieceData& target) {
  PuzzlePiece& piece = *target.puzzlePiece;
  piece.ItemNode().SetParent(parts.puzzle->GetNode());
  // A piece that is let go within 0.07 seconds of being lifted is still scaling.
  if (!piece.IsScaleTweening()) return SetPieceDropInPuzzle(target);

  // Snapping measures the piece's rectangle, so it waits for the piece to have the board's scale.
  piece.DoScaleTween(Vec2(PieceGroup::FullScale(piece)), PuzzlePiece::DefaultScaleDuration,
                     [target] { SetPieceDropInPuzzle(target); });
}

void TrayDrags::SetPieceDropInPuzzle(const MovingPieceData& target) {
  // Under the puzzle's node the zoom is inherited, so only the group's own scale is set, unlike in
  // HeldScale.
  PuzzlePiece& piece = *target.puzzlePiece;
  // The zoom may have changed while it was held.
  piece.ItemNode().SetLocalScale(PieceGroup::FullScale(piece));
  // The proxy goes before the test, so that a snap deals with the pieces themselves.
  PieceGroup::Unpack(piece);
  // A piece that fits nowhere stays loose on the board, but is brought back within its bounds.
  if (!OnDropInPuzzlePanel(target)) piece.CheckAndMoveToBounds();
}

bool TrayDrags::OnDropInPuzzlePanel(const MovingPieceData& target) {
  return target.puzzlePiece->GetPuzzle().CheckPuzzlePiece(target.puzzlePiece, /*isLiveSnap=*/false);
}

// The piece is let go before it snaps. The last one ends the game, which cancels the finger from within the snap, and
// that must not drop the piece a second time.
void TrayDrags::TryCompleteLiveSnap(MovingPieceData target) {
  PuzzlePiece& piece = *target.puzzlePiece;
  // The target was passed by value because this erases the record it came from.
  RemoveMovingPieceData(piece);
  piece.puzzlePieceInteraction->CompleteDragAfterLiveSnap();
  piece.ItemNode().SetParent(parts.puzzle->GetNode());
  PieceGroup::Unpack(piece);
  // The earlier check does not promise a snap. If this one fails, the record is already gone, so
  // the piece is treated as an ordinary drop.
  if (!parts.puzzle->CheckPuzzlePiece(&piece, /*isLiveSnap=*/true)) SetPieceDropInPuzzle(target);
}

// ---- The line between tray and board

bool TrayDrags::IsTrayPiecePastLiftLine(float pieceWorldY) const {
  const Node& bar = *parts.barBg;
  // The inset is taken off in the bar's own units and only then turned into world space. With the
  // bar's top at 330 and slots of 150, the line lies at 255.
  return bar.ToWorld(bar.LocalRect().Max() - Vec2{0, list.Slots().pieceSize * TrayLiftBoundaryInsetRatio}).y <
         pieceWorldY;
}

bool TrayDrags::IsMovingPieceInPanel(const PuzzlePiece& piece) const {
  // The tray is hidden in this game, so each drop belongs to the board.
  if (GameState::CurrentGameType() == GameType::PieceHunter) return false;
  const Rect item = piece.ItemNode().WorldRect();
  // For an item 100 high the limit is 40: with 30 showing above the bar it goes back into the
  // tray, with 45 it drops on the board.
  return item.YMax() - parts.barBg->WorldRect().YMax() < item.height * DragOutBoundaryRatio;
}

}  // namespace tesselko
