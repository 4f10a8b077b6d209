/*
 * Sets up one puzzle board on a canvas and gives tests the means to move its pieces without a
 * pointer. Begin cuts a puzzle, hands it to the board and waits until the board is active, so it
 * comes before the piece helpers. Lay puts a piece loose, Drop also runs the snapping check on it,
 * and Place puts it straight on its cell. Offset and Count then read the outcome.
 */
#pragma once

#include <gmock/gmock.h>

#include "cutter/CutCatalogue.h"
#include "cutter/PuzzleFactory.h"
#include "puzzle/board/Puzzle.h"
#include "support/HostTest.h"

namespace tesselko {

// A board by itself, zoomed out a little so that its units are not the canvas's. Pieces are moved by hand.
class BoardTest : public HostTest {
protected:
  static constexpr float CellSize = 150;

  void OnLaunch() override {
    Node& canvas = AddCanvas();
    canvas.AddChild("Table").Stretch().Add<Image>(Color::Hex(0xFF00FF));
    view = canvas.AddChild("View").SetLocalScale(0.8f).SetAnchoredPosition({20, 100});
    puzzle = view->AddChild("Puzzle").Add<Puzzle>();
    puzzle->puzzleCenterPoint = canvas.AddChild("Centre").Stretch({.bottom = 464, .top = 200});
    puzzle->puzzlePieceContainer = view->AddChild("Container");
    puzzle->trayPiecesParent = canvas.AddChild("Tray");
    puzzle->SetShuffleOnInitialized(true);
    picture = Texture::FromBitmap(Bitmap::Filled({64, 36}, Color::Hex(0x00C000)));
  }
  // The texture is given up while the host still stands, and only then is the host torn down.
  void TearDown() override {
    picture = nullptr;
    HostTest::TearDown();
  }

  static PuzzleData Cut(int side) {
    PuzzleSettings settings = CutCatalogue::Load().front();
    settings.rows = settings.columns = side;
    return PuzzleFactory::FromPuzzleSettings(settings, 0, "1001").value();
  }

  void Begin(int side, std::shared_ptr<const SavedGameData> save = nullptr) {
    puzzle->Initialize(Cut(side), picture, std::move(save), CellSize);
    // A failed assertion leaves only Begin, so the test that called it carries on.
    ASSERT_TRUE(RunUntil([this] { return puzzle->IsActive(); }));
  }

  PuzzlePiece& Piece(Vec2Int cell) const { return *puzzle->PieceOf(cell); }

  // Lays a piece loose, so many cells from its own.
  PuzzlePiece& Lay(Vec2Int cell, Vec2 offset = {}) const {
    PuzzlePiece& piece = Piece(cell);
    piece.SetState(PuzzlePieceState::Overlay);
    // The offset is in cells: {0.5, 0} puts the piece 75 units right of its cell's centre.
    piece.GetNode().SetLocalPosition(puzzle->LocalCellCenter(cell) + offset * CellSize);
    return piece;
  }
  bool Drop(Vec2Int cell, Vec2 offset = {}) const { return puzzle->CheckPuzzlePiece(&Lay(cell, offset), false); }
  void Place(Vec2Int cell) const { Piece(cell).SnapToBoard(PuzzlePieceEventOrigin::SaveFile, false); }

  // How many cells a piece lies from its own.
  Vec2 Offset(Vec2Int cell) const {
    // Goes through world space, so a piece under another parent, such as a drag layer, is measured
    // in the same cells. Zero means it lies on its own cell.
    return (puzzle->GetNode().ToLocal(Piece(cell).GetNode().Position()) - puzzle->LocalCellCenter(cell)) / CellSize;
  }
  int Count(PuzzlePieceState state) const {
    return static_cast<int>(std::ranges::count(puzzle->PuzzlePieces(), state, &PuzzlePiece::State));
  }

  static auto IsNear(Vec2 expected) {
    return testing::Truly([expected](Vec2 actual) { return glm::distance(actual, expected) < 1e-3f; });
  }

  Handle<Node> view;
  Handle<Puzzle> puzzle;
  TexturePtr picture;
  Trackable listener;
};

}  // namespace tesselko
