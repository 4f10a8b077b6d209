#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/scroll/ScrollRect.h"
#include "puzzle/board/Puzzle.h"
#include "puzzle/input/PuzzlePanel.h"

namespace tesselko {

// What a tray works on. Its layout makes all of these, and they live as long as the tray does.
struct TrayParts {
  Handle<Puzzle> puzzle;
  Handle<PuzzlePanel> puzzlePanel;

  // Its top edge is the line between the tray and the board.
  Handle<Node> barBg;
  Handle<ScrollRect> scorllRect;
  // The scroll content. Its children are the tray's items, in order: pieces, and the proxies of clusters.
  Handle<Node> piecesParent;
  // Hidden; holds the items that a filter leaves out.
  Handle<Node> notConerPiecesParent;
  // Holds whatever is being dragged. It lies over the tray and not in it, for some games hide the tray.
  Handle<Node> movingPiecesParent;
  // Shown to keep fingers off the items while they slide.
  Handle<Node> inputMask;
  Handle<Button> openSelectViewBtn;
};

}  // namespace tesselko
