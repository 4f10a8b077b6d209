/*
 * Builds the daily tab's page: a header, the recycled list beneath it, the pinned month header and
 * the views for a list with nothing to show. The list makes its rows from two registered
 * templates. One builder makes both the month rows and the pinned copy, so the two stay alike. The
 * handles set here are the ones DailyTreeScrollView works through from its Start on.
 */
#include "framework/controls/ButtonScaleEffect.h"
#include "framework/kit/Kit.h"
#include "screens/daily/DailyPanel.h"
#include "screens/daily/DailyTreeScrollView.h"
#include "screens/home/banner/BannerLayout.h"
#include "screens/home/tiles/TileRows.h"

namespace tesselko {
namespace {

constexpr float MonthHeight = Theme::TouchSize;
constexpr float ArrowSize = 64;
constexpr Vec2 CountSize{208, 68};
constexpr float CountMarkSize = 44;
// Puts the count to the left of the arrow: the page margin, the arrow's 64, then half a gap.
constexpr float CountMargin = Theme::Margin + ArrowSize + Theme::Gap / 2;
constexpr float PressedMonthScale = 0.98f;

// Keeps the card of the day as high as the home tab's, at whatever width the window has.
class BannerRowHeight : public Component {
protected:
  void OnRectChanged() override { Fit(); }

private:
  // Until the list has spanned the row, it has no width of its own.
  void Fit() {
    // The height depends on the width alone, so another call at the same width changes nothing.
    if (GetNode().Size().x > 0) GetNode().SetHeight(BannerHeight(GetNode().Size().x));
  }
};

void BuildMonthHeader(Node& node) {
  node.SetHeight(MonthHeight);
  // Opaque, because pictures scroll by beneath the pinned copy.
  Kit::Box(node, "Backing", At::Fill({.top = -1}), Theme::Page);

  auto& header = node.Add<TreeViewItemHead>();
  Node& bar = Kit::Group(node, "Bar");
  header.mButton = Kit::Pressable(bar);
  bar.Get<ButtonScaleEffect>()->pressedScale = PressedMonthScale;

  // Ends the title one gap before the count, which takes up 208 beyond its own margin.
  const Insets titleMargins{.left = Theme::Margin, .right = CountMargin + CountSize.x + Theme::Gap};
  header.mText = Kit::Label(bar, "Month", At::Fill(titleMargins), {}, Theme::Heading.Left().OneLine());
  header.mArrow =
      Kit::Icon(bar, "Arrow", At::Right(Vec2{ArrowSize}, Theme::Margin), "expand_more", Theme::QuietInk).GetNode();

  Node& pill = Kit::Pill(bar, "Finished", At::Right(CountSize, CountMargin), Theme::Card).GetNode();
  Node& row = Kit::Row(pill, "Row", At::Fill(), 10);
  Kit::Icon(row, "Mark", At::Center(Vec2{CountMarkSize}), "check_circle", Theme::Done);
  header.mTextDesc = Kit::Label(row, "Count", At::Center(CountSize), {}, Theme::Number.Sized(36));
}

TreeViewItemHead& PinnedHeader(Node& list) {
  Node& node = list.AddChild("PinnedMonth");
  // The zero size delta spans the list's width but leaves no height, so BuildMonthHeader must set
  // the height afterwards.
  node.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({});
  BuildMonthHeader(node);
  // UpdateStickeyHeadPos shows it once there is a month to pin.
  node.SetActive(false);
  return *node.Get<TreeViewItemHead>();
}

}  // namespace

void BuildDailyPanel(Node& node) {
  auto& panel = node.Add<DailyPanel>();
  Node& page = Kit::TabPage(panel);
  Kit::TabHeader(page, "Daily Puzzles"_loc);

  const Placement belowHeader = At::Fill({.top = Theme::HeaderHeight});
  Node& list = Kit::Group(page, "List", belowHeader);
  auto& view = list.Add<DailyTreeScrollView>();
  view.mLoopListView = TileRows::AddList(list);
  view.mLoopListView->AddTemplate({DailyTreeScrollView::MonthRow, BuildMonthHeader});
  view.mLoopListView->AddTemplate({DailyTreeScrollView::HeadCardRow, [&list](Node& row) {
                                     // The new row has no width yet, so the list's stands in until
                                     // BannerRowHeight sees the real one.
                                     row.SetHeight(BannerHeight(list.Size().x));
                                     row.Add<BannerRowHeight>();
                                     BuildDailyCard(row);
                                   }});
  // Inside the list, so that a drag which begins on it scrolls.
  view.mStickeyHeadItem = PinnedHeader(list);
  view.states = Kit::ListStates(page, "States", belowHeader, "No daily puzzles yet"_loc, "Come back tomorrow."_loc);
  panel.dailyTreeScrollView = view;
}

}  // namespace tesselko
