#pragma once

#include <algorithm>

#include "engine/io/Preferences.h"
#include "play/game/GameScreenTest.h"

namespace tesselko {

// A 36-piece game, with eyes for its tools and pieces.
class ToolsScenario : public GameScreenTest {
protected:
  static constexpr int PieceCount = 36;
  static constexpr int BorderCount = 20;

  static PuzzleToolBar& ToolBar() { return *GameScreen().tools.toolBar; }
  static Puzzle& Board() { return *ScriptedPlayer::FindPuzzle(); }
  static PuzzlePiece& Piece(int column, int row) { return *Board().PieceOf({column, row}); }
  static int TrayCount() { return ScriptedPlayer::FindTray()->PiecesParent().ChildCount(); }
  static int CountIn(PuzzlePieceState state) {
    return static_cast<int>(std::ranges::count(Board().PuzzlePieces(), state, &PuzzlePiece::State));
  }

  // And waits for what it set moving.
  void Use(std::string_view button) {
    Tap(button);
    RunFor(1);
  }

  // Leaves the piece loose on the board, well away from its own cell.
  void DropAt(PuzzlePiece& piece, Vec2 cell) {
    const Vec2 origin = Board().GetPiecesPositionByIndexPos(0, 0);
    ASSERT_TRUE(Player().Carry(piece, origin + cell * Board().PuzzlePieceWorldSize()));
    RunFor(0.5);
    ASSERT_EQ(piece.State(), PuzzlePieceState::Overlay);
  }

  // The interior pieces (1, 1) and (2, 1) joined, and (4, 4) by itself.
  void LeaveAPairAndASingle() {
    DropAt(Piece(1, 1), {1.5f, 3.5f});
    DropAt(Piece(2, 1), {2.5f, 3.5f});
    DropAt(Piece(4, 4), {3.5f, 1.5f});
    ASSERT_TRUE(Piece(1, 1).Cluster());
  }
};

}  // namespace tesselko
