#pragma once

#include "engine/ui/RawImage.h"
#include "puzzle/tray/PlayArea.h"
#include "screens/game/tools/PuzzleToolBar.h"

namespace tesselko {

// Everything round the board that the player works with, as the screen that holds it needs to see it.
struct GameTools {
  // For PlayAreaOptions::topInset.
  static constexpr float TopInset = 200;

  Handle<PuzzleToolBar> toolBar;
  // It follows the theme, and lies outside both groups. The screen gives it its meaning.
  Handle<Button> backButton;
  // The tool row, and the bubbles with the hint offer. Each carries a CanvasGroup.
  Handle<Node> topGroup;
  Handle<Node> newbieToolGroup;
  // The picture viewer and the theme view. Either may be hidden at any time.
  Handle<Node> displayContent;
  Handle<Node> themeContent;
  // The picture in the viewer.
  Handle<RawImage> displayerImage;
};

// Puts the themed background first among the children of `screen`, which holds `area`, and the tools last.
// Call it in a builder, before anything wakes. Uses of the tools are told to a ToolReports at or above `screen`, if
// any.
GameTools BuildGameTools(Node& screen, const PlayArea& area);

}  // namespace tesselko
