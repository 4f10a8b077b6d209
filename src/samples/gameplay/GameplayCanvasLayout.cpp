/*
 * Assembles the gameplay canvas: a controller, sliding content and one PuzzleOverlay with the
 * board, the tray, a top bar and the Next button. The builders fill in the handles that the
 * controller and the overlay use at run time, and both get the same Puzzle. Tweens put into the
 * overlay's animations come and go with a running puzzle, while the Next button's tween is left to
 * the controller. The canvas ends up inactive, and playing a puzzle activates it.
 */
#include "framework/kit/Canvases.h"
#include "framework/kit/Kit.h"
#include "framework/tween/AlphaTween.h"
#include "framework/tween/ScaleTween.h"
#include "puzzle/tray/PlayArea.h"
#include "samples/CanvasSlide.h"
#include "samples/gameplay/GameplayMenuController.h"
#include "samples/gameplay/PuzzleOverlay.h"

namespace tesselko {
namespace {

constexpr Color TableColor = Color::Hex(0xDDE5F2);
// Just darker than the table, as the game's themes shade their empty boards.
constexpr Color EmptyBoardColor = Color::Hex(0xCFD8E8);
constexpr float GuideAlpha = 0.25f;
constexpr Vec2 ToolSize{Theme::TouchSize, Theme::TouchSize};
constexpr Vec2 ProgressSize{220, 92};
constexpr Vec2 NextButtonSize{640, Theme::ButtonHeight};
constexpr float NextButtonMargin = 260;

// `rank` counts from the right. The holder is what comes and goes, since the button scales itself when pressed.
Button& AddTool(PuzzleOverlay& overlay, Node& bar, const std::string& name, const char* icon, int rank) {
  // Rank 0 lies Theme::Margin from the right edge, and rank 1 a further ToolSize.x + Theme::Gap to
  // its left.
  Node& holder =
      Kit::Group(bar, name + "Holder", At::Right(ToolSize, Theme::Margin + rank * (ToolSize.x + Theme::Gap)));
  auto& appear = holder.Add<ScaleTween>(Vec2{}, Vec2{1});
  appear.curve = Curve::EaseInOut();
  // The overlay plays this forward when a puzzle is ready and backward when it is complete, so the
  // tool grows from nothing and shrinks away again.
  overlay.animations.emplace_back(appear);
  return Kit::IconButton(holder, name, At::Center(ToolSize), icon);
}

void BuildBar(PuzzleOverlay& overlay, Node& bar) {
  overlay.backButton = Kit::IconButton(bar, "Back", At::Left(ToolSize, Theme::Margin), "arrow_back");

  Node& progress = Kit::Pill(bar, "Progress", At::Center(ProgressSize), Theme::Card.WithAlpha(0.6f)).GetNode();
  overlay.puzzleProgressWidget = progress.Add<PuzzleProgressWidget>();
  overlay.puzzleProgressWidget->label = Kit::Label(progress, "Label", At::Fill(), "0%", Theme::Number);

  overlay.filterPuzzlePiecesButton = AddTool(overlay, bar, "Filter", "flip_to_front", 1);
  Node& toggle = AddTool(overlay, bar, "PictureToggle", "image", 0).GetNode();
  // The tween is given the icon to colour. It has to be on this node, since PuzzleImageToggle
  // fetches both the ColorTween and the Button from its own node.
  toggle.Add<ColorTween>(Theme::Ink, Theme::Accent).customObjects = {toggle.Find("Icon")};
  overlay.puzzleImageToggle = toggle.Add<PuzzleImageToggle>();
}

// On the empty board, under every piece.
PuzzleImage& BuildGuide(const Puzzle& puzzle) {
  Node& guide = Kit::Group(puzzle.imgEmptyBoard->GetNode(), "Guide");
  auto& image = guide.Add<RawImage>();
  // The guide covers the board, so it must not catch touches meant for what lies there.
  image.SetRaycastTarget(false);
  image.SetAlpha(0);
  guide.Add<AlphaTween>(0, GuideAlpha);
  // Comes last, because PuzzleImage looks up the RawImage and the tween on this node as soon as it
  // is added.
  return guide.Add<PuzzleImage>();
}

Button& BuildNextButton(Node& page) {
  Button& next = Kit::PillButton(page, "Next", At::Bottom(NextButtonSize, NextButtonMargin), "Next puzzle"_loc,
                                 Kit::Primary, "play_arrow");
  // The controller fetches this group and the tween below from the button's node. The tween fades
  // the button, and the group decides whether it takes touches.
  next.GetNode().Add<CanvasGroup>();
  next.GetNode().Add<AlphaTween>();
  return next;
}

void BuildOverlay(Node& node, GameplayMenuController& controller) {
  auto& overlay = node.Add<PuzzleOverlay>();
  overlay.isDefault = true;
  Node& page = Kit::Page(overlay, TableColor);

  const PlayArea area = BuildPlayArea(node, {.topInset = Theme::HeaderHeight});
  controller.puzzle = overlay.puzzle = area.puzzle;
  area.puzzle->imgEmptyBoard->SetColor(EmptyBoardColor);
  overlay.puzzlePanel = area.puzzlePanel;
  overlay.puzzlePiecesPanel = area.tray;
  overlay.puzzleImage = BuildGuide(*area.puzzle);
  // The fade on the next line works on the whole tray through one group. An existing group is
  // reused rather than doubled.
  area.tray->GetNode().GetOrAdd<CanvasGroup>();
  overlay.animations.emplace_back(area.tray->GetNode().Add<AlphaTween>());

  // The page was made before the play area, so it is moved to the end to draw the bar and the Next
  // button over the board.
  page.SetAsLastSibling();
  BuildBar(overlay, Kit::Group(page, "Bar", At::TopBand(Theme::HeaderHeight)));
  controller.nextButton = BuildNextButton(page);
  // Puts the collected tweens in their hidden state at once, so nothing is seen shrinking or
  // fading before the first puzzle. The list has to be complete by now.
  for (TweenBase* animation : overlay.animations) SetTweenState(*animation, false, /*animate=*/false);
}

}  // namespace

GameplayMenuController& BuildGameplayCanvas(Node& root) {
  Node& canvas =
      Kit::ScreenCanvas(root, Settings::InternalAppSettings::GameplayMenuControllerName(), Kit::GameplayOrder);
  auto& controller = canvas.Add<GameplayMenuController>();
  Node& content = Kit::SlidingContent(controller);
  content.Add<CanvasSlide>(1);
  Kit::SceneOverlay(content, "PuzzleOverlay", [&](Node& node) { BuildOverlay(node, controller); });
  // It has to be found by its name before it has ever been shown.
  controller.Initialize();
  canvas.SetActive(false);
  return controller;
}

}  // namespace tesselko
