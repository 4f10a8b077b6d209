/*
 * Finds the puzzle in the scene and solves it with a simulated finger. Place picks a piece with
 * ChooseNext, and CarryHome then grabs it, steers it to its cell and lets go, until enough pieces
 * are placed. Steering is a closed loop: it looks at where the piece is, moves the finger by the
 * remaining error and looks again once the piece is still. The finger's position is kept between
 * steps, so Grab has to come before Steer, and Steer before Release.
 */
#include "player/ScriptedPlayer.h"

#include <algorithm>
#include <optional>

#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/EventSystem.h"

namespace tesselko {
namespace {

// Game time, counted in frames by WaitFor, not time on the clock.
constexpr Seconds Patience = 10;
constexpr Seconds StrokeTime = 0.05f;
constexpr int MostStrokes = 200;
constexpr float PullStepPixels = 60;
constexpr float AimedWithinCells = 0.03f;
// A rising piece runs ahead of the finger, so a full correction would overshoot.
constexpr Vec2 SteeringGain{1.0f, 0.85f};

// Searches depth first and looks at a node before its children. Children of an inactive node are
// not entered, but a component on the inactive node itself is still found, so FindPuzzle checks
// for activity again.
template <class T>
T* FindBelow(const Node& node) {
  if (T* found = node.Get<T>()) return found;
  for (int index = 0; node.IsActiveInHierarchy() && index < node.ChildCount(); ++index) {
    if (T* found = FindBelow<T>(node.Child(index))) return found;
  }
  return nullptr;
}

// Null counts as not placed, so WouldSnap can pass on what PieceOf gives without a check of its
// own.
bool IsPlaced(const PuzzlePiece* piece) {
  return piece && piece->State() == PuzzlePieceState::Board;
}

// A piece can settle if it is a corner or has a placed neighbour on one of its four sides. On an
// empty board that leaves just the corners.
bool WouldSnap(const PuzzlePiece& piece) {
  const auto isPlacedAt = [&](int x, int y) {
    return IsPlaced(piece.GetPuzzle().PieceOf(piece.Location() + Vec2Int{x, y}));
  };
  return piece.IsCorner() || isPlacedAt(-1, 0) || isPlacedAt(1, 0) || isPlacedAt(0, -1) || isPlacedAt(0, 1);
}

Rect ScreenRectOf(const Node& node) {
  const Rect world = node.WorldRect();
  return Rect::FromMinMax(Screen::FromWorld(world.Min()), Screen::FromWorld(world.Max()));
}

// Needs a tray; both callers look for one first.
Rect TrayView() {
  return ScreenRectOf(*ScriptedPlayer::FindTray()->PiecesParent().Parent());
}

// How far the piece's slot is to the right of where it can be touched; negative to the left.
float PixelsOutOf(const Rect& view, const PuzzlePiece& piece) {
  const float x = ScreenCenterOf(piece.ItemNode()).x;
  // With a view from 100 to 500, a centre at 620 gives 620 - 499 = 121 and one at 50 gives 50 -
  // 101 = -51. Inside the view the result is exactly 0, which ScrollTo relies on.
  return x - Clamp(x, view.x + 1, view.XMax() - 1);
}

// Gives nothing when something else lies on top at the piece's centre, since a touch there would
// go to that instead.
std::optional<Vec2> TouchPoint(const PuzzlePiece& piece) {
  const Vec2 point = ScreenCenterOf(piece.ItemNode());
  const Node* top = EventSystem::RaycastTop(point);
  return top && top->IsWithin(piece.ItemNode()) ? std::optional{point} : std::nullopt;
}

}  // namespace

Puzzle* ScriptedPlayer::FindPuzzle() {
  Puzzle* puzzle = FindBelow<Puzzle>(Scenes::Root());
  return puzzle && puzzle->IsActive() && puzzle->IsActiveAndEnabled() ? puzzle : nullptr;
}

PuzzlePiecesPanel* ScriptedPlayer::FindTray() {
  const Puzzle* puzzle = FindPuzzle();
  return puzzle && puzzle->trayPiecesParent ? puzzle->trayPiecesParent->GetInParents<PuzzlePiecesPanel>() : nullptr;
}

int ScriptedPlayer::PlacedCount() {
  const Puzzle* puzzle = FindPuzzle();
  return puzzle ? static_cast<int>(std::ranges::count_if(puzzle->PuzzlePieces(), IsPlaced)) : 0;
}

bool ScriptedPlayer::Finish() {
  // The wait comes first, so the puzzle exists by the time the remaining pieces are counted. With
  // 20 of 36 placed it asks for 16.
  return WaitFor(FindPuzzle) && Place(FindPuzzle()->GetPiecesCount() - PlacedCount());
}

bool ScriptedPlayer::Place(int count) {
  if (!WaitFor(FindPuzzle)) return false;
  const Handle<Puzzle> puzzle = FindPuzzle();
  const auto placed = [&] { return std::ranges::count_if(puzzle->PuzzlePieces(), IsPlaced); };
  // The goal is fixed before the first move, so a cluster that snaps as a whole counts for all its
  // pieces and may overshoot.
  const auto goal = placed() + count;
  ZoomOut();

  // Some moves only clear a loose piece off another.
  for (int moves = 0; placed() < goal && moves < 2 * count; ++moves) {
    PuzzlePiece* piece = nullptr;
    if (!WaitFor([&] { return (piece = ChooseNext(*puzzle)) != nullptr; }) || !CarryHome(*piece)) return false;
  }
  return placed() >= goal;
}

bool ScriptedPlayer::CarryHome(PuzzlePiece& piece) {
  // The screen may still be sliding in, so the cell is looked for once the piece is in hand.
  if (!Grab(piece)) return false;
  Steer(piece, piece.GetPuzzle().GetPiecesPositionByIndexPos(piece.IndexX(), piece.IndexY()));
  Release();
  return true;
}

bool ScriptedPlayer::Carry(PuzzlePiece& piece, Vec2 worldTarget) {
  if (!Grab(piece)) return false;
  Steer(piece, worldTarget);
  Release();
  return true;
}

bool ScriptedPlayer::Grab(PuzzlePiece& piece) {
  std::optional<Vec2> point;
  Vec2 before = piece.GetNode().Position();
  // Each check scrolls a tray piece closer, then asks whether the piece has moved since the last
  // check. The touch point is taken only once it has stopped, because a moving piece would slip
  // from under the finger.
  const auto isWithinReach = [&] {
    if (piece.State() == PuzzlePieceState::Tray) ScrollTo(piece);
    const Vec2 now = piece.GetNode().Position();
    return std::exchange(before, now) == now && (point = TouchPoint(piece));
  };
  // Without this frame the first check would compare the position with itself and take a moving
  // piece for a still one.
  host.RunFrame();
  if (!WaitFor(isWithinReach)) return false;

  // A tray piece is pulled straight up in steps until it leaves the tray or the finger reaches the
  // top of the screen. A loose piece needs no pull.
  hand.Press(finger = *point);
  while (piece.State() == PuzzlePieceState::Tray && finger.y < Screen::Size().y) MoveFinger({0, PullStepPixels}, 0);
  if (piece.State() != PuzzlePieceState::Tray) return true;
  Release();
  return false;
}

void ScriptedPlayer::Steer(const PuzzlePiece& piece, Vec2 worldTarget) {
  const float tolerance = piece.GetPuzzle().PuzzlePieceWorldSize() * AimedWithinCells;
  // Infinitely far from any real position, so the first pass cannot count as still and waits a
  // frame.
  Vec2 before{Infinity};
  // Frames spent waiting use up turns as well, so the 200 bounds the whole loop and not just the
  // finger's strokes.
  for (int stroke = 0; stroke < MostStrokes && !IsPlaced(&piece); ++stroke) {
    const Vec2 now = piece.GetNode().Position();
    const bool isStill = glm::distance(std::exchange(before, now), now) < tolerance && !piece.IsScaleTweening();
    if (!isStill) {
      host.RunFrame();
    } else if (glm::distance(now, worldTarget) > tolerance) {
      // Moves by the piece's error, so it does not matter where on the piece the finger is. A
      // piece 100 pixels too low gets a stroke of 85, and the next pass corrects what is left.
      MoveFinger((worldTarget - now) * Screen::PixelsPerWorldUnit() * SteeringGain, StrokeTime);
    } else {
      return;
    }
  }
}

// One that would snap, as near to hand as there is; failing that, a loose one that may be lying on such a piece.
PuzzlePiece* ScriptedPlayer::ChooseNext(const Puzzle& puzzle) {
  const PuzzlePiecesPanel* tray = FindTray();
  const Rect view = tray ? TrayView() : Rect{};
  PuzzlePiece* best = nullptr;
  float bestCost = Infinity;
  for (PuzzlePiece* piece : puzzle.PuzzlePieces()) {
    // Infinity marks a piece that cannot be chosen, as it never beats the starting cost. A loose
    // piece that would not snap gets the largest finite cost, so it wins only when nothing better
    // exists.
    float cost = Infinity;
    if (piece->State() == PuzzlePieceState::Overlay && TouchPoint(*piece)) {
      cost = WouldSnap(*piece) ? 0 : std::numeric_limits<float>::max();
    } else if (tray && piece->ItemNode().Parent() == &tray->PiecesParent() && WouldSnap(*piece)) {
      cost = std::abs(PixelsOutOf(view, *piece));
    }
    // On equal costs the earlier piece is kept.
    if (cost < bestCost) {
      best = piece;
      bestCost = cost;
    }
  }
  return best;
}

void ScriptedPlayer::ZoomOut() {
  const auto* view = FindPuzzle()->GetNode().GetInParents<PuzzlePanel>();
  // Already at the smallest zoom, a pinch would gain nothing.
  if (!view || view->GetNode().LocalScale().x <= view->MiniZoom()) return;
  const float width = Screen::Size().x;
  hand.Pinch(ScreenCenterOf(*FindPuzzle()->puzzleCenterPoint), width * 0.8f, width * 0.1f);
  host.RunFor(0.2);
}

void ScriptedPlayer::ScrollTo(const PuzzlePiece& piece) {
  if (!FindTray()) return;
  const Rect view = TrayView();
  const float distance = PixelsOutOf(view, piece);
  if (distance == 0) return;
  // Goes a fifth of the view beyond the distance, so the piece ends up clear of the edge, but no
  // more than 90% of the view. With a width of 1000, 121 becomes 321 and 2000 becomes 900; Grab's
  // next check scrolls the rest.
  const float stroke = std::copysign(std::min(std::abs(distance) + view.width * 0.2f, view.width * 0.9f), distance);
  hand.Drag(view.Center() + Vec2{stroke / 2, 0}, view.Center() - Vec2{stroke / 2, 0}, StrokeTime);
}

void ScriptedPlayer::MoveFinger(Vec2 by, Seconds duration) {
  hand.MoveTo(finger += by, duration);
}

bool ScriptedPlayer::WaitFor(const std::function<bool()>& condition) {
  // The condition is tried before a frame is run, so one that already holds costs nothing. Frames
  // that the condition runs itself, as when Grab scrolls, are not counted.
  for (double waited = 0; waited < Patience; waited += HeadlessHost::FrameTime) {
    if (condition()) return true;
    host.RunFrame();
  }
  return false;
}

}  // namespace tesselko
