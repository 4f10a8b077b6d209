/*
 * Assembles the game screen and hands GamePanel the handles to its parts. The play area comes
 * first, because the tools are built on it and the puzzle in it carries the completion video.
 */
#include "engine/core/Screen.h"
#include "framework/kit/Kit.h"
#include "puzzle/board/Puzzle.h"
#include "screens/game/GamePanel.h"
#include "screens/game/completion/CompletionVideoPlayer.h"
#include "screens/game/completion/GameOverView.h"
#include "screens/game/tools/SelectPuzzleView.h"
#include "screens/journey/JourneyGameOverView.h"

namespace tesselko {
namespace {

// The banner rises by the height of the notch and the system bars together, and so must whatever leaves room for it.
void LiftWithBanner(Node& node) {
  // Only the lower anchor moves: with a safe area 2250 high on a screen of 2400, it becomes 1 -
  // 0.9375 = 0.0625, which leaves 150 free at the bottom.
  node.SetAnchors({0, 1 - Screen::SafeArea().height / Screen::Size().y}, node.AnchorMax());
}

}  // namespace

void BuildGamePanel(Node& node) {
  auto& screen = node.Stretch().Add<GamePanel>();
  node.Add<CanvasGroup>();

  const PlayArea area = BuildPlayArea(node, {.topInset = GameTools::TopInset});
  screen.puzzle = area.puzzle;
  screen.puzzlePanel = area.puzzlePanel;
  screen.puzzlePiecesPanel = area.tray;
  screen.tools = BuildGameTools(node, area);
  LiftWithBanner(*area.root);
  LiftWithBanner(screen.tools.toolBar->selectPuzzleView->GetNode());

  Puzzle& puzzle = *area.puzzle;
  puzzle.imgPuzzleFrame->SetSprite(Sprite::Load("game/picture_frame"));
  screen.completionVideoPlayer = puzzle.imgPuzzleFinal->GetNode().Add<CompletionVideoPlayer>();

  Node& safe = Kit::SafeArea(node);
  // The negative inset carries the mask past the safe area. It stays clear until Open colours it,
  // and being added before the two completion panels keeps it behind them.
  screen.mask = Kit::Box(safe, "Mask", At::Fill(Insets::Symmetric(0, -Theme::SafeAreaBleed)), Color::Clear());
  screen.gameOverView = safe.AddChild("GameOverView", BuildGameOverView).Get<GameOverView>();
  screen.journeyGameOverView =
      safe.AddChild("JourneyGameOverView", BuildJourneyGameOverView).Get<JourneyGameOverView>();
}

}  // namespace tesselko
