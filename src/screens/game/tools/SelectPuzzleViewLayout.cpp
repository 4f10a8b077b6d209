// The select-pieces sheet: a title, a scrolling grid of tiles, and Send above the banner.

#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/scroll/ScrollRect.h"
#include "screens/game/tools/SelectPuzzleItem.h"
#include "screens/game/tools/SelectPuzzleView.h"
#include "screens/game/tools/ToolLayouts.h"

namespace tesselko::ToolLayouts {
namespace {

// Canvas units.
constexpr float SheetTop = RowBottom + Theme::Gap;
// The list starts this far below the sheet's top edge, and the title and close button are centred
// in this height.
constexpr float HeaderHeight = 172;
constexpr float BannerRoom = 196;
constexpr float SendWidth = 640;
// With a preview of 136, (236 - 136) / 2 leaves 50 free on each side.
constexpr float TileSize = 236;
// Leaves room for tabs on both sides.
constexpr float PreviewSize = 136;
// Taller than any screen.
constexpr float OutsideHeight = 6000;
constexpr Color TileColor = Color::Hex(0xD6D4DE, 0.3f);

void BuildItem(Node& node) {
  auto& item = node.SetSize(Vec2(TileSize)).Add<SelectPuzzleItem>();
  Kit::Box(node, "Tile", At::Fill(), TileColor, Theme::TileRadius);
  // The width given here sets the preview size, since the sheet's itemDisplaySize is -1 by default
  // and the item then measures this node.
  item.pieceRoot = Kit::Group(node, "Pieces", At::Center(Vec2(PreviewSize)));

  // Added after the pieces, so it is drawn over them. The tick is its child, so switching this one
  // node shows or hides both.
  Image& mark = Kit::Box(node, "Mark", At::Fill(), Theme::Accent, Theme::TileRadius);
  mark.SetOutlineWidth(8);
  Node& tick = Kit::Pill(mark.GetNode(), "Tick", At::TopRight({56, 56}, {14, 14}), Theme::Accent).GetNode();
  Kit::Icon(tick, "Icon", At::Center({40, 40}), "check", Color::White());
  item.selectObj = mark.GetNode();
  item.clickBtn = Kit::Pressable(node);
}

Node& BuildGrid(Node& sheet) {
  // The list ends one gap above the Send button, which itself stands above the room kept for the
  // banner.
  const float bottom = BannerRoom + Theme::ButtonHeight + Theme::Gap;
  Node& list = Kit::Group(sheet, "List", At::Fill({.bottom = bottom, .top = HeaderHeight}));
  Node& content = list.Add<ScrollRect>(AxisY).MakeContent();
  content.Add<GridLayout>(GridLayoutOptions{
      .cellSize = Vec2(TileSize), .spacing = Vec2(Theme::Gap), .padding = Insets::Symmetric(Theme::Gap, 0)});
  // The height follows the number of rows, which gives the ScrollRect its range.
  content.Add<ContentSizeFitter>(FitAxes::Height);
  return content;
}

}  // namespace

SelectPuzzleView& BuildSelectSheet(Node& safeArea, PuzzleThemeChangePanel& themes) {
  Node& node = Kit::Group(safeArea, "SelectSheet", At::Fill({.top = SheetTop}));
  // SelectPuzzleView looks up the CanvasGroup and the Image on its own node, so both belong here
  // and not on a child.
  node.Add<CanvasGroup>();
  node.Add<Image>(Color::Clear());
  auto& sheet = node.Add<SelectPuzzleView>();

  // A band 6000 high, shifted up by its own height, so it ends where the sheet begins. A tap above
  // the sheet closes it, and as a child the band moves and vanishes with the sheet.
  sheet.closeBtn2 = Kit::HitArea(node, "Outside", At::TopBand(OutsideHeight, -OutsideHeight)).Add<Button>();

  // Its lower corners are off the screen.
  const Placement body = At::Fill({.bottom = -Theme::SafeAreaBleed});
  // Comes before the face so that it lies behind it, and 16 units lower.
  Kit::Shadow(node, body.Moved({0, 16}), Theme::PopupRadius, Color::Black().WithAlpha(0.3f));
  sheet.barBg = themes.sheetBG = Kit::Box(node, "Face", body, Theme::Card, Theme::PopupRadius);

  // Half of what the header has left beside a control of touch size. The close button keeps the
  // same distance from the right edge.
  const float margin = (HeaderHeight - Theme::TouchSize) / 2;
  ThemedTitle(node, At::Top({560, Theme::TouchSize}, margin), "Select pieces"_loc, themes);
  sheet.closeBtn =
      ThemedIconButton(node, "Close", At::TopRight(Vec2(Theme::TouchSize), Vec2(margin)), "expand_more", themes);

  sheet.itemParents = BuildGrid(node);
  sheet.selectPuzzleItem = {"SelectPuzzleItem", BuildItem};
  // The label starts blank because UpdateSendText writes it, with the count, each time the items
  // are refreshed.
  sheet.sendBtn = Kit::PillButton(node, "Send", At::Bottom({SendWidth, Theme::ButtonHeight}, BannerRoom), "");
  sheet.sendText = Kit::LabelOf(*sheet.sendBtn);

  // Hidden last, when the handles that Awake connects are in place. Showing the node later runs
  // OnEnable, which fills the sheet and slides it in.
  node.SetActive(false);
  return sheet;
}

}  // namespace tesselko::ToolLayouts
