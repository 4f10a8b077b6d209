// The nodes of the board view and the tray, and the tray's sizes.

#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "framework/controls/ButtonScaleEffect.h"
#include "framework/controls/ResampledScrollRect.h"
#include "framework/kit/Theme.h"
#include "framework/tween/ScaleTween.h"
#include "puzzle/input/PuzzlePanelInteraction.h"
#include "puzzle/tray/PlayArea.h"

namespace tesselko {
namespace {

// All lengths are canvas units.
struct TrayHeights {
  // From the bottom of the screen, with the banner's room under the bar.
  float tray = 0;
  float content = 0;
  float bar = 0;
};
constexpr TrayHeights SingleRow{498, 312, 330};
constexpr TrayHeights DoubleRow{770, 556, 600};

// Neighbours' tabs, a quarter of a cell long, stay clear of each other.
constexpr TraySlots Slots{.pieceGap = 78, .leftPadding = 56, .topPadding = 81, .rowGap = 94};
// A piece that is being pulled out may show this far above the bar.
constexpr float PullHeadroom = 200;
constexpr float SelectButtonWidth = Theme::TouchSize;
constexpr float SelectDiscSize = 76;
constexpr float BarShadowBlur = 36;

// The board's scroll area runs on under the bar; this keeps the board itself above it.
constexpr float BoardBottomInset = 80;
constexpr float BoardSideInset = 8;

void BuildBoardView(Node& root, const PlayAreaOptions& options, PlayArea& area) {
  Node& scrollArea = root.AddChild("BoardArea").Stretch();
  scrollArea.Add<RectMask>();
  Node& centre =
      scrollArea.AddChild("Center").Stretch({BoardSideInset, BoardBottomInset, BoardSideInset, options.topInset});

  Node& view = scrollArea.AddChild("BoardView");
  // Empty board has to be hit for a finger to pan it.
  view.Add<Image>(Color::Clear());
  area.puzzle = view.AddChild("Puzzle").Add<Puzzle>();
  area.puzzle->scrollRect = scrollArea;
  area.puzzle->puzzleCenterPoint = centre;
  area.puzzle->puzzlePieceContainer = centre.AddChild("PieceArea").Stretch();

  view.Add<PuzzlePanelInteraction>();
  view.Add<ScaleTween>();
  area.puzzlePanel = view.Add<PuzzlePanel>();
  area.puzzlePanel->puzzle = area.puzzle;
}

Button& BuildSelectButton(Node& bar) {
  Node& node = bar.AddChild("SelectButton");
  node.SetAnchors({0, 0}, {0, 1}).SetOffsets({}, {SelectButtonWidth, 0});
  node.Add<Image>(Color::Clear());

  Node& disc = node.AddChild("Disc").SetSize(Vec2(SelectDiscSize));
  disc.Add<Image>(Theme::Muted).SetCornerRadius(Image::FullyRound);
  disc.AddChild("Icon").Stretch().Add<Text>("apps", TextStyle{.face = FontFace::Icons, .size = 48}, Theme::Ink);

  Button& button = node.Add<Button>();
  node.Add<ButtonScaleEffect>();
  node.SetActive(false);
  return button;
}

void BuildTray(Node& root, PlayArea& area) {
  TrayParts parts{.puzzle = area.puzzle, .puzzlePanel = area.puzzlePanel};
  Node& tray = root.AddChild("Tray").SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({});

  parts.barBg = tray.AddChild("Bar").SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({});
  auto& shadow =
      parts.barBg->AddChild("Shadow").Stretch(Insets::Symmetric(-BarShadowBlur, 0)).Add<Image>(Theme::Shadow);
  shadow.SetEdgeBlur(BarShadowBlur);
  shadow.SetRaycastTarget(false);
  area.barImage = parts.barBg->AddChild("Background").Stretch().Add<Image>(Theme::Card);

  Node& viewport = parts.barBg->AddChild("Viewport").Stretch();
  viewport.Add<RectMask>(Insets{.top = -PullHeadroom});
  parts.scorllRect = viewport.Add<ResampledScrollRect>();
  parts.piecesParent = parts.scorllRect->MakeContent().Place({0, 0.5f}, {}, {});
  parts.openSelectViewBtn = BuildSelectButton(*parts.barBg);

  parts.inputMask = parts.barBg->AddChild("InputMask").Stretch();
  parts.inputMask->Add<Image>(Color::Clear());
  parts.inputMask->SetActive(false);
  parts.notConerPiecesParent = tray.AddChild("FilteredOut");
  parts.notConerPiecesParent->SetActive(false);

  // A canvas of its own has no raycaster, so what is being dragged is never in a finger's way.
  parts.movingPiecesParent = root.AddChild("DragCanvas").Stretch();
  parts.movingPiecesParent->Add<Canvas>();

  area.puzzle->trayPiecesParent = parts.piecesParent;
  area.tray = tray.Add<PuzzlePiecesPanel>(std::move(parts), Slots);
  area.tray->ResetPuzzlePiecesPanel();
}

}  // namespace

PlayArea BuildPlayArea(Node& parent, const PlayAreaOptions& options) {
  PlayArea area;
  area.root = parent.AddChild("PlayArea", [&](Node& root) {
    root.Stretch();
    BuildBoardView(root, options, area);
    BuildTray(root, area);
  });
  return area;
}

void PuzzlePiecesPanel::ResetPuzzlePiecesPanel() {
  const TrayHeights heights = IsDoubleRow() ? DoubleRow : SingleRow;
  GetNode().SetHeight(heights.tray);
  parts.piecesParent->SetHeight(heights.content);
  parts.barBg->SetHeight(heights.bar);
}

void PuzzlePiecesPanel::SetSelectPuzzleView(Node& sheet) {
  selectPuzzleView = sheet;
  parts.openSelectViewBtn->GetNode().SetActive(true);
  parts.scorllRect->Viewport()->Stretch({.left = SelectButtonWidth});
}

}  // namespace tesselko
