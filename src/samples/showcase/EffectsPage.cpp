/*
 * Offers a button that opens a small playable game over the whole canvas to show the piece
 * effects. The screen is built first, with its play area, PieceEffectsDemo and header, and only
 * then is the puzzle initialized, so the handler that fills the tray is already connected. The
 * back button destroys the screen and the game with it.
 */
#include "content/catalogue/CategoryPictureLocalData.h"
#include "content/pictures/TextureService.h"
#include "cutter/CutCatalogue.h"
#include "cutter/PuzzleFactory.h"
#include "engine/ui/Canvas.h"
#include "framework/kit/Kit.h"
#include "puzzle/input/InputGestureService.h"
#include "puzzle/tray/PlayArea.h"
#include "samples/showcase/PieceEffectsDemo.h"
#include "samples/showcase/ShowcasePages.h"
#include "saves/Settings.h"

namespace tesselko::Showcase {
namespace {

PlayArea BuildEffectsGame(Node& screen) {
  screen.Stretch().Add<Image>(Theme::Page);
  // An input service that already exists is used as it is. One made here is a child of the screen
  // and goes away with it.
  if (!InputGestureService::Instance()) screen.AddChild("InputGestureService").Add<InputGestureService>();
  const PlayArea area = BuildPlayArea(screen, {.topInset = Theme::HeaderHeight});
  // The area is captured by copy, because the handler runs after this function has returned and
  // its local is gone.
  area.puzzle->OnPuzzleInitialized.Connect(screen,
                                           [area](bool) { area.tray->Initialize(area.puzzle->PuzzlePieces()); });
  screen.Add<PieceEffectsDemo>(*area.puzzle);
  Kit::Header(Kit::SafeArea(screen), "Piece effects").back.onClick.Connect(screen, &Node::Destroy);
  return area;
}

void OpenEffectsGame(Node& canvas) {
  // Declared outside so that the builder can fill it while the child is being added; the puzzle is
  // needed right afterwards.
  PlayArea area;
  canvas.AddChild("EffectsGame", [&](Node& screen) { area = BuildEffectsGame(screen); });
  const std::string pictureId = CategoryPictureLocalData::Instance().GetPreset8().at(0).Code + "_big";
  // The null argument stands where a saved game would go, so each opening starts afresh. A cut
  // that cannot be made ends in an exception from value().
  area.puzzle->Initialize(PuzzleFactory::FromPuzzleSettings(CutCatalogue::Load().front(), 0, "").value(),
                          TextureService::Instance()->GetTextureByPicId(pictureId), nullptr,
                          Settings::PuzzleSettings::PuzzlePieceBoardSize);
}

}  // namespace

// A game needs the whole screen, so it opens over the showcase.
void BuildEffectsPage(Node& page) {
  Kit::Label(page, "Text", At::Center({800, 260}, {0, 220}),
             "Pieces lean as they are dragged, joined ones cast a shadow, and every snap makes a ripple",
             Theme::QuietBody);
  Kit::PillButton(page, "StartEffects", At::Center({520, Theme::ButtonHeight}), "Start").onClick.Connect(page, [&page] {
    // The canvas is looked up at the press, and the game becomes its child rather than the page's,
    // so it is not confined to the page.
    OpenEffectsGame(page.GetInParents<Canvas>()->GetNode());
  });
}

}  // namespace tesselko::Showcase
