// The theme view: a card under the tool row with a swatch for each theme.

#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/layout/GridLayout.h"
#include "framework/controls/ButtonScaleEffect.h"
#include "framework/kit/PopIn.h"
#include "screens/game/tools/ToolLayouts.h"

namespace tesselko::ToolLayouts {
namespace {

// Ten cells for the nine themes of ThemeCount. The cell left over holds the close button, so one
// more theme would need a new place for that button or a further row.
constexpr int Columns = 5;
constexpr int Rows = 2;
// Canvas units.
constexpr float SwatchSize = 160;
constexpr float SwatchGap = 32;
constexpr float CardPadding = 44;
constexpr float RimWidth = 6;
constexpr float MarkWidth = 10;

void BuildSwatch(Node& grid, int index, ToggleGroup& group) {
  Node& node = Kit::Card(grid, "Swatch", At::Center(Vec2(SwatchSize)));
  // The picture lies inside the rim, so its corner radius is smaller by the same RimWidth and the
  // two curves stay parallel.
  Kit::Art(node, "Picture", At::Fill(Insets::All(RimWidth)), fmt::format("UI/swatch/Frame{}", index))
      .SetCornerRadius(Theme::TileRadius - RimWidth);

  // Reaches two units beyond the swatch on each side, with a radius larger by two to match. The
  // tick is its child, so the toggle handles ring and tick as one node.
  Image& mark = Kit::Box(node, "Mark", At::Fill(Insets::All(-2)), Theme::Accent, Theme::TileRadius + 2);
  mark.SetOutlineWidth(MarkWidth);
  Node& tick = Kit::Pill(mark.GetNode(), "Tick", At::Center({68, 68}), Theme::Accent).GetNode();
  Kit::Icon(tick, "Icon", At::Center({48, 48}), "check", Color::White());

  node.Add<ButtonScaleEffect>();
  auto& toggle = node.Add<Toggle>();
  toggle.SetGroup(group);
  toggle.SetCheckmark(mark.GetNode());
}

}  // namespace

Node& BuildThemeView(PuzzleThemeChangePanel& themes) {
  // Each row of n cells has n - 1 gaps, hence the one gap taken off: 5 * 192 - 32 + 88 = 1016
  // across and 2 * 192 - 32 + 88 = 440 down.
  const Vec2 size = Vec2(Columns, Rows) * (SwatchSize + SwatchGap) - SwatchGap + 2 * CardPadding;
  Node& view = Kit::Group(themes.GetNode(), "ThemeView", At::TopRight(size, {Theme::Margin, RowBottom + Theme::Gap}));
  view.Add<PopIn>(0.9f);
  Kit::Shadow(view, At::Fill(), Theme::PopupRadius, Color::Black().WithAlpha(0.3f));
  themes.selectViewBG = Kit::Box(view, "Face", At::Fill(), Theme::Card, Theme::PopupRadius);
  // Catches touches that fall between the swatches, which would otherwise go on to whatever lies
  // under the card.
  themes.selectViewBG->SetRaycastTarget(true);
  Kit::Box(view, "Rim", At::Fill(), Color::White().WithAlpha(0.35f), Theme::PopupRadius).SetOutlineWidth(3);

  Node& grid = Kit::Group(view, "Swatches", At::Fill(Insets::All(CardPadding)));
  grid.Add<GridLayout>(GridLayoutOptions{
      .cellSize = Vec2(SwatchSize), .columns = Columns, .spacing = Vec2(SwatchGap), .alignment = {0, 1}});
  auto& group = grid.Add<ToggleGroup>();
  for (int index = 0; index < PuzzleThemeChangePanel::ThemeCount; ++index) BuildSwatch(grid, index, group);
  themes.toggleGroupObj = grid;

  // In the grid's one free cell.
  const Placement lastCell = At::BottomRight(Vec2(ToolSize), Vec2(CardPadding + (SwatchSize - ToolSize) / 2));
  // A child of the view and not of the grid, so that the layout does not place it as a cell. Half
  // the difference between swatch and button, added to the padding, centres it in the free cell.
  ThemedIconButton(view, "Close", lastCell, "close", themes)
      .onClick.Connect(themes, &PuzzleThemeChangePanel::ClosePanel);

  view.SetActive(false);
  return view;
}

}  // namespace tesselko::ToolLayouts
