// The screens of the sample catalogue that show pictures, and their tiles.

#include "engine/ui/RectMask.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/scroll/ScrollRect.h"
#include "framework/kit/Kit.h"
#include "samples/catalogue/CategoriesTab.h"
#include "samples/catalogue/CategoryOverlay.h"
#include "samples/catalogue/CategoryWidget.h"
#include "samples/catalogue/ContinuePlayingSection.h"
#include "samples/catalogue/HomeTab.h"
#include "samples/catalogue/PickRandomSection.h"
#include "samples/catalogue/WidgetRefresher.h"

namespace tesselko {
namespace {

// Two to a row on a phone.
constexpr float TileSide = 496;
// Lies left, right and above a card's picture; below it the footer takes the space.
constexpr float CardPadding = 16;
constexpr float CardFooter = 116;
// 496 by 596. Without the padding at the sides, and the padding and footer in height, 464 by 464
// is left, so the picture is square.
constexpr Vec2 CardSize{TileSide, TileSide + CardFooter - CardPadding};
// As wide as two tiles and the gap between them, so both kinds of grid line up. The picture is
// square here too: its footer is 132, which leaves 960 plus the gap each way.
constexpr Vec2 CategorySize{2 * TileSide + Theme::Gap, 2 * TileSide + Theme::Gap + CardFooter};
constexpr Vec2 BadgeSize{140, 64};
constexpr Vec2 BadgeMargin{20, 20};
// Three of these take 432 of a card's 496, which leaves 64 for the gaps and edges.
constexpr Vec2 OptionSize{144, 84};
constexpr float HeadingHeight = 96;
constexpr TextLook SmallNumber = Theme::Number.Sized(34);

// Gives a column that scrolls and is as high as what is put into it.
Node& ScrollingColumn(Node& parent, const Placement& place) {
  // What comes back is the content that moves, not the node that holds the ScrollRect, so children
  // added to it scroll.
  Node& column = Kit::Group(parent, "List", place).Add<ScrollRect>(AxisY).MakeContent();
  column.Add<LinearLayout>(AxisY, LinearLayoutOptions{.padding = Insets::Symmetric(0, Theme::Gap),
                                                      .spacing = Theme::Gap,
                                                      .widths = ChildSize::Fill,
                                                      .heights = ChildSize::Preferred});
  // Lets the column grow with its children; with a fixed height the scroll range would not follow
  // them.
  column.Add<ContentSizeFitter>(FitAxes::Height);
  return column;
}

// The alignment is the horizontal one: 0 packs a short row to the left, 0.5 centres it.
Node& Grid(Node& parent, Vec2 cellSize, float alignment = 0.5f) {
  Node& grid = Kit::Group(parent, "Tiles");
  grid.Add<GridLayout>(GridLayoutOptions{.cellSize = cellSize,
                                         .spacing = Vec2{Theme::Gap},
                                         .padding = Insets::Symmetric(Theme::Margin, 0),
                                         .alignment = {alignment, 1}});
  return grid;
}

// The placement goes to the outer window because the fitter sets the size of the icon itself. The
// icon covers the window and may stick out, and the mask cuts that off: a 3:2 picture in a square
// of 496 becomes 744 wide and loses 124 on either side.
RawImage& AddIcon(Node& tile, const Placement& place, float radius) {
  Node& window = Kit::Group(tile, "Window", place);
  window.Add<RectMask>();
  Node& node = Kit::Group(window, "Icon");
  node.Add<AspectRatioFitter>(AspectFit::CoverParent);
  auto& icon = node.Add<RawImage>();
  icon.SetCornerRadius(radius);
  return icon;
}

// Makes the tile a white card with a picture, and a footer of this height under that.
RawImage& MakeCard(Node& tile, Vec2 size, float footer) {
  Kit::Pressable(tile.SetSize(size));
  // Half the padding is added to the radius here and taken off for the picture below. The two
  // radii thus differ by the full padding of 16, which keeps the curves of card and picture
  // parallel.
  Kit::Card(tile, "Card", At::Fill(), Theme::TileRadius + CardPadding / 2);
  return AddIcon(tile, At::Fill({CardPadding, footer, CardPadding, CardPadding}), Theme::TileRadius - CardPadding / 2);
}

// The label starts empty and is returned, so that the tile's widget can write to it once it has
// data.
Text& AddBadge(Node& tile, std::string name, const Placement& place, Color face, Color ink) {
  Node& badge = Kit::Pill(tile, std::move(name), place, face).GetNode();
  return Kit::Label(badge, "Label", At::Fill(Insets::Symmetric(12, 0)), "", SmallNumber.Tinted(ink));
}

// Takes the base widget, so random and saved tiles get the same picture, grid badge and button.
void FillPlayTile(PlayRadomWidget& widget) {
  Node& tile = widget.GetNode().SetSize(Vec2{TileSide});
  Kit::Pressable(tile);
  Kit::Shadow(tile, At::Fill(), Theme::TileRadius);
  widget.icon = AddIcon(tile, At::Fill(), Theme::TileRadius);
  widget.puzzleSettingLabel = AddBadge(tile, "Grid", At::BottomLeft(BadgeSize, BadgeMargin), Theme::Card, Theme::Ink);
}

void BuildRandomTile(Node& tile) {
  FillPlayTile(tile.Add<PlayRadomWidget>());
}

// The progress label has to be set here, since the widget's UpdateData writes to it before
// anything else.
void BuildSavedGameTile(Node& tile) {
  auto& widget = tile.Add<ContinuePlayingWidget>();
  FillPlayTile(widget);
  widget.progressLabel = AddBadge(tile, "Progress", At::TopRight(BadgeSize, BadgeMargin), Theme::Accent, Theme::Card);
}

void BuildCategoryTile(Node& tile) {
  constexpr float Footer = CardFooter + CardPadding;
  constexpr float Indent = 44;
  auto& widget = tile.Add<CategoryWidget>();
  widget.icon = MakeCard(tile, CategorySize, Footer);
  Node& footer = Kit::Group(tile, "Footer", At::BottomBand(Footer, 0, Indent));
  // The right inset keeps a long name clear of the arrow.
  widget.nameLabel = Kit::Label(footer, "Name", At::Fill({.right = Theme::TouchSize}), "", Theme::Heading.Left());
  Kit::Icon(footer, "Arrow", At::Right({64, 64}), "chevron_right", Theme::FaintInk);
}

void BuildOptionButton(Node& node) {
  Kit::Pressable(node.SetSize(OptionSize));
  node.Add<PuzzleSettingWidget>().label = AddBadge(node, "Face", At::Fill(), Theme::AccentTint, Theme::Accent);
}

// The option buttons are not built here: SetPuzzleInfo makes them from the template, inside the
// row that lies over the footer.
void BuildPuzzleTile(Node& tile) {
  auto& widget = tile.Add<PuzzleItemWidget>();
  widget.icon = MakeCard(tile, CardSize, CardFooter);
  widget.settingTemplate = {"Option", BuildOptionButton};
  widget.settingsParent = Kit::Row(tile, "Options", At::BottomBand(CardFooter), CardPadding);
}

// Section is a component with a tileTemplate and a widgetsParent. It sits on the node that holds
// both heading and grid.
template <class Section>
void AddSection(Node& column, std::string name, TextKey heading, NodeTemplate tileTemplate) {
  Node& node = Kit::Group(column, std::move(name));
  node.Add<LinearLayout>(AxisY, LinearLayoutOptions{.widths = ChildSize::Fill, .heights = ChildSize::Preferred});
  Node& head = Kit::Group(node, "Head");
  // The layout gives children their preferred height, and the label merely fills its parent, so
  // the heading's height has to be stated.
  head.Add<LayoutElement>().SetPreferredHeight(HeadingHeight);
  Kit::Label(head, "Label", At::Fill(Insets::Symmetric(Theme::Margin, 0)), heading, Theme::Heading.Left());

  auto& section = node.Add<Section>();
  section.tileTemplate = std::move(tileTemplate);
  // Packed to the left, so that a single tile stands under the heading.
  section.widgetsParent = Grid(node, Vec2{TileSide}, /*alignment=*/0);
}

}  // namespace

void BuildHomeTab(Node& node) {
  auto& tab = node.Add<HomeTab>();
  tab.isDefault = true;
  Node& column = ScrollingColumn(Kit::TabPage(tab), At::Fill());
  AddSection<ContinuePlayingSection>(column, "Continue", "Continue"_loc, {"SavedGame", BuildSavedGameTile});
  AddSection<PickRandomSection>(column, "Random", "Try one of these"_loc, {"RandomPuzzle", BuildRandomTile});
  node.Add<WidgetRefresher>();
}

// Template and parent must both be set before the tab's Start, which fills the grid from them.
void BuildCategoriesTab(Node& node) {
  auto& tab = node.Add<CategoriesTab>();
  tab.categoryTemplate = {"Category", BuildCategoryTile};
  tab.categoriesParent = Grid(ScrollingColumn(Kit::TabPage(tab), At::Fill()), CategorySize);
}

void BuildCategoryOverlay(Node& node) {
  auto& overlay = node.Add<CategoryOverlay>();
  // It fades in over its tab, which would otherwise slide away beneath it.
  overlay.closePreviousWhenOpened = false;
  Node& page = Kit::Page(overlay);
  Kit::FadeInAndOut(overlay);
  // The title is empty because LoadCategory writes the category's name into it at each opening.
  const Kit::HeaderParts header = Kit::Header(page, "");
  header.back.onClick.Connect(overlay, &CategoryOverlay::OnBack);
  overlay.categoryName = header.title;
  overlay.puzzleTemplate = {"PuzzleTile", BuildPuzzleTile};
  overlay.puzzlesParent = Grid(ScrollingColumn(page, At::Fill({.top = Theme::HeaderHeight})), CardSize);
}

}  // namespace tesselko
