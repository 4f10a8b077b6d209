#pragma once

#include <functional>

#include "puzzle/tray/PuzzlePiecesPanel.h"
#include "support/Hand.h"

namespace tesselko {

// Plays whatever puzzle is on screen. It reads where the pieces are, as eyes would, and changes nothing but through
// touches. Each call runs the frames it takes, and gives false when it could not get its way, as under a popup.
class ScriptedPlayer {
public:
  explicit ScriptedPlayer(HeadlessHost& host) : host(host), hand(host) {}

  // Of the puzzle on screen; null when none is set up. The tray is found also where the game hides it.
  static Puzzle* FindPuzzle();
  static PuzzlePiecesPanel* FindTray();
  static int PlacedCount();

  // Both wait a few seconds for a puzzle, and return as the last piece starts to snap.
  [[nodiscard]] bool Finish();
  // At least this many more: a cluster is placed whole.
  [[nodiscard]] bool Place(int count);

  // Carries the piece, with its cluster, to a world point and lets go.
  [[nodiscard]] bool Carry(PuzzlePiece& piece, Vec2 worldTarget);
  [[nodiscard]] bool CarryHome(PuzzlePiece& piece);

  // The steps of Carry. Grab scrolls the tray to a piece that is in it, and pulls the piece out.
  [[nodiscard]] bool Grab(PuzzlePiece& piece);
  // Ends early when the piece snaps on the way.
  void Steer(const PuzzlePiece& piece, Vec2 worldTarget);
  void Release() { hand.Release(); }
  // A screen point.
  Vec2 Finger() const { return finger; }

private:
  static PuzzlePiece* ChooseNext(const Puzzle& puzzle);

  void ZoomOut();
  void ScrollTo(const PuzzlePiece& piece);
  void MoveFinger(Vec2 by, Seconds duration);
  bool WaitFor(const std::function<bool()>& condition);

  HeadlessHost& host;
  Hand hand;
  Vec2 finger;
};

}  // namespace tesselko
