#include "framework/kit/Kit.h"
#include "puzzle/board/Puzzle.h"
#include "screens/game/GamePanel.h"
#include "screens/game/PictureButtonsLayout.h"
#include "screens/game/completion/CompletionVideoPlayer.h"
#include "screens/game/completion/GameOverView.h"

namespace tesselko {
namespace {

// The mask runs on beyond the safe area, further than any notch or system bar reaches.
constexpr float MaskBleed = 400;

}  // namespace

void BuildGamePanel(Node& node) {
  auto& screen = node.Stretch().Add<GamePanel>();
  node.Add<CanvasGroup>();

  const PlayArea area = BuildPlayArea(node, {.topInset = GameTools::TopInset});
  screen.puzzle = area.puzzle;
  screen.puzzlePanel = area.puzzlePanel;
  screen.puzzlePiecesPanel = area.tray;
  screen.tools = BuildGameTools(node, area);

  Puzzle& puzzle = *area.puzzle;
  puzzle.imgPuzzleFrame->SetSprite(Sprite::Load("game/picture_frame"));
  screen.completionVideoPlayer = puzzle.imgPuzzleFinal->GetNode().Add<CompletionVideoPlayer>();
  LayOutPictureButtons(*puzzle.saveShareContent, *puzzle.savePicBtn, *puzzle.sharePicBtn);

  Node& safe = Kit::SafeArea(node);
  screen.mask = Kit::Box(safe, "Mask", At::Fill(Insets::Symmetric(0, -MaskBleed)), Color::Clear());
  screen.gameOverView = safe.AddChild("GameOverView", BuildGameOverView).Get<GameOverView>();
}

}  // namespace tesselko
