/*
 * Builds the album's nodes and gives JourneyAwardPanel the handles it works with. The page holds a
 * scrolling grid of postcards, the notice for an empty album and the header, whose back button
 * closes the panel. The detail is built last, beside the page and not inside it, as a dark layer
 * with one enlarged postcard, a title and two buttons. The panel component has to be added first,
 * because each helper stores what it builds in its fields.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/scroll/ScrollRect.h"
#include "framework/kit/Kit.h"
#include "framework/kit/PopIn.h"
#include "framework/tween/AlphaTween.h"
#include "screens/journey/JourneyAwardPanel.h"

namespace tesselko {
namespace {

constexpr float DetailScale = 1.6f;
constexpr Vec2 DetailSize = PostcardSize * DetailScale;
// Save and Share together are as wide as the enlarged postcard: 520 * 1.6 = 832, less one gap,
// halved.
constexpr Vec2 ActionSize{(DetailSize.x - Theme::Gap) / 2, Theme::ButtonHeight};
constexpr float DetailGap = 56;
constexpr Color DetailScrim = Color::Hex(0x1B1A24, 0.96f);

// The grid pins a tile by its corner, and a postcard shrinks about its middle when pressed.
void BuildTile(Node& node) {
  BuildJourneyAwardPrefab(Kit::Group(node.SetSize(PostcardSize), "Postcard", At::Center(PostcardSize)));
}

void AddGrid(JourneyAwardPanel& panel, Node& page) {
  Node& list = Kit::Group(page, "List", At::Fill({.top = Theme::HeaderHeight}));
  Node& content = list.Add<ScrollRect>(AxisY).MakeContent();
  auto& grid = list.Add<ManualGridLayoutController>();
  grid.scrollViewport = list;
  grid.content = content;
  grid.itemTemplate = {"Tile", BuildTile};
  grid.baseItemWidth = PostcardSize.x;
  grid.baseItemHeight = PostcardSize.y;
  grid.verticalSpacing = Theme::Gap;
  panel.awardGrid = grid;
}

void AddEmptyNotice(JourneyAwardPanel& panel, Node& page) {
  Node& column = Kit::Column(page, "Empty", At::Center({780, 700}), 16);
  Kit::Art(column, "Illustration", At::Center({320, 320}), "journey/album");
  Kit::Label(column, "Title", {}, "No postcards yet"_loc, Theme::Heading);
  Kit::Label(column, "Text", {}, "Collect them along the Journey."_loc, Theme::QuietBody.Sized(36));
  panel.empty = column;
}

void AddDetail(JourneyAwardPanel& panel) {
  Node& detail = Kit::Group(panel.GetNode(), "Detail");
  detail.Add<Image>(DetailScrim);
  detail.Add<CanvasGroup>();
  panel.tweenBase = detail.Add<AlphaTween>();
  // The fade takes its length from the panel's constant, so a change there reaches both.
  panel.tweenBase->playbackTime = JourneyAwardPanel::DetailCloseTime;
  panel.detailView = detail;

  Node& safe = Kit::SafeArea(detail);
  // The vertical inset centres the button in a band as high as the header.
  const Vec2 corner{Theme::Margin, (Theme::HeaderHeight - Theme::TouchSize) / 2};
  panel.closeDetailBtn = Kit::IconButton(safe, "Close", At::TopRight(Vec2{Theme::TouchSize}, corner), "close");

  Node& body = Kit::Group(safe, "Body", At::Center(DetailSize));
  body.Add<PopIn>(0.85f);
  // With an offset of -96 - 56 = -152, the 96 high title ends 56 above the postcard.
  panel.journeyTital =
      Kit::Label(body, "Title", At::TopBand(96, -96 - DetailGap), "", Theme::Title.OneLine().Tinted(Color::White()));
  // The postcard is built at 520 x 600 and its parent scales it to 832 x 960, date and frame
  // included. That leaves the postcard's own scale free for the press.
  Node& postcard =
      Kit::Group(Kit::Group(body, "Zoom").SetLocalScale(DetailScale), "Postcard", At::Center(PostcardSize));
  BuildJourneyAwardPrefab(postcard);
  panel.detailPostcard = postcard.Get<JourneyAwardPrefab>();

  const Vec2 below{0, -ActionSize.y - DetailGap};
  panel.saveBtn =
      Kit::PillButton(body, "Save", At::BottomLeft(ActionSize, below), "Save"_loc, Kit::Primary, "download");
  panel.shareBtn =
      Kit::PillButton(body, "Share", At::BottomRight(ActionSize, below), "Share"_loc, Kit::Raised, "share");
  detail.SetActive(false);
}

}  // namespace

void BuildJourneyAwardPanel(Node& node) {
  auto& panel = node.Add<JourneyAwardPanel>();
  Node& page = Kit::Page(panel);
  AddGrid(panel, page);
  AddEmptyNotice(panel, page);
  panel.closeBtn = Kit::Header(page, "Postcards"_loc).back;
  AddDetail(panel);
}

}  // namespace tesselko
