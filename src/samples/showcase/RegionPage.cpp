/*
 * Opens a small game over the showcase and leads it into solving by regions. The start button adds
 * a node to the canvas, whose builder makes the play area, then the tools that work on it, and
 * hands both to a RegionGame. That component starts the puzzle, and once the puzzle is initialized
 * it fills the tray and opens the picker. The picker answers through callbacks that select a
 * region or leave the mode.
 */
#include "content/catalogue/CategoryPictureLocalData.h"
#include "content/pictures/TextureService.h"
#include "cutter/CutCatalogue.h"
#include "cutter/PuzzleFactory.h"
#include "engine/ui/Canvas.h"
#include "puzzle/input/InputGestureService.h"
#include "samples/showcase/ShowcasePages.h"
#include "saves/Settings.h"
#include "screens/game/tools/GameTools.h"
#include "screens/game/tools/SelectAreaView.h"
#include "screens/game/tools/ToolLayouts.h"

namespace tesselko::Showcase {
namespace {

// The picker, the tool bar and the list of completed areas all get this count, so that a region's
// index means the same to each.
constexpr int AreaCount = 4;
// 64 pieces: a smaller board leaves the view little room to zoom.
constexpr int CutIndex = 1;

// A small puzzle with the game's own tools, and the one thing the game lacks: a button that opens the region picker.
class RegionGame : public Component {
public:
  RegionGame(const PlayArea& area, const GameTools& tools) : area(area), tools(tools) {}

  // Reads the current region, the mode and the completed areas anew each time, so it serves both
  // for the first opening and for the button during play.
  void OpenPicker() {
    PuzzleToolBar& bar = *tools.toolBar;
    bar.selectAreaView->Show(
        area.puzzle->PuzzleTexture(), AreaCount, bar.CurrentRegionIndex(), bar,
        [&bar](int index) { bar.SelectRegion(AreaCount, index); }, bar.IsRegionModeActive(),
        [this] { TurnOffRegions(); }, bar.GetCompletedAreaIndices(AreaCount));
  }

protected:
  void Start() override {
    // Connected before Initialize is called below, so that the signal is not missed.
    area.puzzle->OnPuzzleInitialized.Connect(*this, [this](bool) {
      area.tray->Initialize(area.puzzle->PuzzlePieces());
      OpenPicker();
    });
    const std::string pictureId = CategoryPictureLocalData::Instance().GetPreset8().at(0).Code + "_big";
    const TexturePtr picture = TextureService::Instance()->GetTextureByPicId(pictureId);
    tools.displayerImage->SetTexture(picture);
    tools.toolBar->RefreshToolBar();
    area.puzzle->SetShuffleOnInitialized(true);
    area.puzzle->Initialize(PuzzleFactory::FromPuzzleSettings(CutCatalogue::Load().at(CutIndex), 0, "").value(),
                            picture, nullptr, Settings::PuzzleSettings::PuzzlePieceBoardSize);
  }

private:
  void TurnOffRegions() {
    tools.toolBar->ExitRegionMode();
    area.puzzlePanel->ResetPuzzlePanelToStart();
  }

  PlayArea area;
  GameTools tools;
};

void BuildRegionGame(Node& screen) {
  screen.Stretch().Add<Image>(Theme::Page);
  // Adds the service only if none exists yet. As a child of the screen it goes when the back
  // button destroys the screen.
  if (!InputGestureService::Instance()) screen.AddChild("InputGestureService").Add<InputGestureService>();

  const PlayArea area = BuildPlayArea(screen, {.topInset = GameTools::TopInset});
  const GameTools tools = BuildGameTools(screen, area);
  tools.backButton->onClick.Connect(screen, &Node::Destroy);

  // Below the row of the back button by a gap of 16.
  const Placement underBack = At::TopLeft(Vec2(ToolLayouts::ToolSize), {Theme::Margin, ToolLayouts::RowBottom + 16});
  Kit::IconButton(*tools.backButton->GetNode().Parent(), "OpenPicker", underBack, "dashboard", Kit::Primary)
      .onClick.Connect(screen.Add<RegionGame>(area, tools), &RegionGame::OpenPicker);
}

}  // namespace

// A game needs the whole screen, so it opens over the showcase.
void BuildRegionPage(Node& page) {
  Kit::Label(page, "Text", At::Center({800, 200}, {0, 180}), "Solve a puzzle one region at a time", Theme::QuietBody);
  Kit::PillButton(page, "StartRegions", At::Center({520, Theme::ButtonHeight}), "Start").onClick.Connect(page, [&page] {
    page.GetInParents<Canvas>()->GetNode().AddChild("RegionGame", BuildRegionGame);
  });
}

}  // namespace tesselko::Showcase
