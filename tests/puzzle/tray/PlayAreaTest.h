#pragma once

#include <gmock/gmock.h>

#include "cutter/CutCatalogue.h"
#include "cutter/PuzzleFactory.h"
#include "engine/core/Screen.h"
#include "player/ScriptedPlayer.h"
#include "puzzle/board/SaveRunningGame.h"
#include "puzzle/input/InputGestureService.h"
#include "puzzle/tray/PlayArea.h"
#include "saves/GameState.h"
#include "saves/SettingsGameManager.h"
#include "services/StandIns.h"
#include "support/HostTest.h"

namespace tesselko {

// A board and a tray as the game screen has them, played by touch.
class PlayAreaTest : public HostTest {
protected:
  using State = PuzzlePieceState;
  using Cells = std::vector<Vec2Int>;

  // No native relay is provided here, and the message about it must not count against a test.
  PlayAreaTest() { log.Allow("Native touch relay disabled"); }

  void OnLaunch() override {
    ProvideStandIns(/*headless=*/true);
    input = Scenes::Root().AddChild("Input").Add<InputGestureService>();
    Node& canvas = AddCanvas();
    canvas.AddChild("Table").Stretch().Add<Image>(Color::Hex(0xE4DDD2));
    area = BuildPlayArea(canvas);
    puzzle = area.puzzle;
    tray = area.tray;
    puzzle->SetShuffleOnInitialized(true);
    // Connected before the first Begin, or the tray would miss the signal and stay empty.
    puzzle->OnPuzzleInitialized.Connect(*tray, [this](bool) { tray->Initialize(puzzle->PuzzlePieces()); });
  }

  // Returns when the tray has settled.
  void Begin(int side = 6, std::optional<SavedGameData> save = std::nullopt) {
    PuzzleSettings settings = CutCatalogue::Load().front();
    settings.rows = settings.columns = side;
    puzzle->Initialize(PuzzleFactory::FromPuzzleSettings(settings, 0, "1001").value(),
                       Texture::FromBitmap(Bitmap::Filled({64, 64}, Color::Hex(0x3E9BD6))),
                       save ? std::make_shared<SavedGameData>(*save) : nullptr, 150);
    // A failed assertion leaves this function but not the test that called it.
    ASSERT_TRUE(RunUntil([this] { return puzzle->IsActive(); }));
    Settle();
  }
  void Settle() { RunFor(0.5); }
  static void UseTwoRows(bool value = true) { SettingsGameManager::Instance().SetIsDoubleRow(value); }

  ScriptedPlayer Player() { return ScriptedPlayer{Host()}; }
  PuzzlePiece& Piece(Vec2Int cell) const { return *puzzle->PieceOf(cell); }
  // Takes the first piece found below the item, which for a cluster is just one of its members.
  PuzzlePiece& InTray(int index) const { return *tray->PiecesParent().Child(index).GetInChildren<PuzzlePiece>(); }
  // Counts from the centre of cell (0, 0), and fractions are allowed: {2.5, 0.5} lies between four
  // cells.
  Vec2 CellAt(Vec2 cell) const {
    return puzzle->GetPiecesPositionByIndexPos(0, 0) + cell * puzzle->PuzzlePieceWorldSize();
  }
  // Leaves the piece of `cell` loose on the board at another.
  void Lay(Vec2Int cell, Vec2 at) {
    ASSERT_TRUE(Player().Carry(Piece(cell), CellAt(at)));
    Settle();
  }

  // The cell of each item, or of its cluster's lowest left piece.
  Cells TrayOrder() const {
    Cells order;
    for (int index = 0; index < tray->PiecesParent().ChildCount(); ++index) {
      const PuzzlePiece& piece = InTray(index);
      const PuzzlePieceCluster* cluster = piece.Cluster();
      // Column and row may come from different members, so the cell need not be one that the
      // cluster fills.
      order.push_back(cluster ? Vec2Int{cluster->Left()->IndexX(), cluster->Bottom()->IndexY()} : piece.Location());
    }
    return order;
  }
  int Count(State state) const {
    return static_cast<int>(std::ranges::count(puzzle->PuzzlePieces(), state, &PuzzlePiece::State));
  }
  // The list moves left as it scrolls, so the sign is turned to make the distance positive.
  float Scrolled() const { return -tray->PiecesParent().AnchoredPosition().x; }

  static auto IsNear(Vec2 expected, float tolerance = 1e-3f) {
    // The tolerance is the radius of a circle and not a limit for each axis.
    return testing::Truly([=](Vec2 actual) { return glm::distance(actual, expected) <= tolerance; });
  }

  PlayArea area;
  Handle<Puzzle> puzzle;
  Handle<PuzzlePiecesPanel> tray;
  Handle<InputGestureService> input;
  // Owns the connections of tests that have no component of their own to connect with.
  Trackable listener;
};

}  // namespace tesselko
