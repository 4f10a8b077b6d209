#pragma once

#include "puzzle/tray/PuzzlePiecesPanel.h"

namespace tesselko {

struct PlayAreaOptions {
  // Canvas units kept free above the board, below the safe area's top: room for a tool bar.
  float topInset = 220;
};

// The board in its view, with the tray along the bottom and room under that for the banner.
struct PlayArea {
  Handle<Node> root;
  Handle<Puzzle> puzzle;
  Handle<PuzzlePanel> puzzlePanel;
  Handle<PuzzlePiecesPanel> tray;
  // The tray's background, for the theme.
  Handle<Image> barImage;
};

// Builds it as the last child of `parent`, which it fills and which is on a canvas. It has no background of its own.
// Touches need an InputGestureService in the scene, and the caller fills the tray:
//
//   const PlayArea area = BuildPlayArea(screen);
//   area.puzzle->OnPuzzleInitialized.Connect(*this, [area](bool) { area.tray->Initialize(area.puzzle->PuzzlePieces());
//   });
PlayArea BuildPlayArea(Node& parent, const PlayAreaOptions& options = {});

}  // namespace tesselko
