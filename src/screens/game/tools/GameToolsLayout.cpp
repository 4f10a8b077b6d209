// How the tools are stacked on the screen, and what they share.

#include "engine/ui/RectMask.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "screens/game/tools/GameTools.h"
#include "screens/game/tools/PuzzleImageDisplayer.h"
#include "screens/game/tools/SelectAreaView.h"
#include "screens/game/tools/SelectPuzzleView.h"
#include "screens/game/tools/ToolLayouts.h"

namespace tesselko {
namespace {

constexpr float BackgroundAspect = 1080.0f / 1920.0f;
constexpr float IconShare = 0.52f;

// Gives the panel the surfaces that its ApplyTheme paints, some made here and some that belong to
// `area`.
void DressPlayArea(Node& screen, const PlayArea& area, PuzzleThemeChangePanel& themes) {
  // Clipped, or a tall screen's surplus would slide in ahead of the screen.
  Node& table = Kit::Group(screen, "Table");
  // Earlier siblings are drawn first, so the table lies behind the board.
  table.SetAsFirstSibling();
  table.Add<RectMask>();
  themes.imgBG = Kit::Box(table, "Picture", At::Fill(), Theme::Page);
  // Keeps a width of 0.5625 of the height while covering the parent: over 1080 by 2400 it is 1350
  // wide, and the mask cuts the other 270.
  themes.imgBG->GetNode().Add<AspectRatioFitter>(AspectFit::CoverParent, BackgroundAspect);

  themes.imgShadowBG = area.puzzle->imgEmptyBoard;
  themes.imgShadowBG->SetSprite(Sprite::Load("tools/board_well"));

  themes.imgBarBG = area.barImage;
  themes.bottomThemeBG =
      Kit::Box(area.tray->GetNode(), "BottomBar", At::Fill({.bottom = -Theme::SafeAreaBleed}), Theme::Muted);
  // Behind whatever else the tray holds.
  themes.bottomThemeBG->GetNode().SetAsFirstSibling();
}

Node& FadingGroup(Node& screen, std::string name) {
  return Kit::Group(screen, std::move(name)).Add<CanvasGroup>().GetNode();
}

}  // namespace

// The shadow is made first so that it lies under the face. The face joins imgColorBGList, which
// ApplyTheme recolours, so the parts built on it need no theme code of their own.
Image& ToolLayouts::ThemedFace(Node& node, PuzzleThemeChangePanel& themes) {
  Kit::Shadow(node, At::Fill(Insets::All(4)), Image::FullyRound);
  return *themes.imgColorBGList.emplace_back(Kit::Pill(node, "Face", At::Fill(), Theme::Card));
}

Button& ToolLayouts::ThemedIconButton(Node& parent, std::string name, const Placement& place, std::string icon,
                                      PuzzleThemeChangePanel& themes) {
  Node& node = Kit::Group(parent, std::move(name), place);
  ThemedFace(node, themes);
  // A button 100 units wide gets an icon of 52. It is made after the face, or the face would cover
  // it.
  themes.iconList.emplace_back(Kit::Icon(node, "Icon", At::Center(node.Size() * IconShare), std::move(icon)));
  return Kit::Pressable(node);
}

Text& ToolLayouts::ThemedTitle(Node& parent, const Placement& place, const Kit::Words& words,
                               PuzzleThemeChangePanel& themes) {
  Node& node = Kit::Group(parent, "Title", place);
  ThemedFace(node, themes);
  Text& label = Kit::Label(node, "Label", At::Fill(Insets::Symmetric(40, 0)), words, Theme::Heading.OneLine());
  // The list takes text as well as icons, so the title turns light or dark together with them.
  themes.iconList.emplace_back(label);
  return label;
}

GameTools BuildGameTools(Node& screen, const PlayArea& area) {
  using namespace ToolLayouts;
  GameTools tools;
  tools.topGroup = FadingGroup(screen, "TopGroup");
  // The back button gets a layer of its own between the two groups, so fading either of them
  // leaves it visible.
  Node& backLayer = Kit::SafeArea(screen);
  backLayer.SetName("BackLayer");
  tools.newbieToolGroup = FadingGroup(screen, "ToolGroup");
  Node& floating = Kit::SafeArea(*tools.newbieToolGroup);

  auto& viewer = BuildPictureViewer(floating);
  // A window that was dragged or zoomed goes back to its default place once the board is refitted.
  area.puzzlePanel->OnRefitted.Connect(viewer, &PuzzleImageDisplayer::ResetPosition);
  tools.displayContent = viewer.GetNode();
  tools.displayerImage = viewer.GetNode().GetInChildren<RawImage>();

  // Made before the themed parts, which add themselves to its lists as they are built. Its Start
  // paints through these lists and handles, so all must be filled before it runs.
  auto& themes = Kit::Group(floating, "Themes").Add<PuzzleThemeChangePanel>();
  DressPlayArea(screen, area, themes);
  tools.themeContent = BuildThemeView(themes);
  tools.backButton = BuildBackButton(backLayer, themes);

  auto& toolBar = tools.topGroup->Add<PuzzleToolBar>();
  tools.toolBar = toolBar;
  toolBar.puzzle = area.puzzle;
  toolBar.puzzlePanel = area.puzzlePanel;
  toolBar.puzzlePiecesPanel = area.tray;
  toolBar.pictureDisplayer = viewer;
  toolBar.bgChangeView = tools.themeContent;
  BuildToolBar(toolBar, Kit::SafeArea(*tools.topGroup), floating, themes);

  // These two lie over the other tools, which would change the tray behind their backs.
  toolBar.selectPuzzleView = BuildSelectSheet(floating, themes);
  // It goes into the group itself and not into `floating`, so the safe area does not confine it.
  toolBar.selectAreaView = BuildRegionPicker(*tools.newbieToolGroup);
  area.tray->SetSelectPuzzleView(toolBar.selectPuzzleView->GetNode());
  return tools;
}

}  // namespace tesselko
