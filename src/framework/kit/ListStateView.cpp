/*
 * Builds a spinner and two notices as siblings under one node and hands them to a ListStateView,
 * which switches between them. The retry button sits inside the failed notice, so it shows and
 * hides with it, and its click only passes on as onRetry: nothing here changes the state or loads
 * again.
 */
#include "framework/kit/ListStateView.h"

namespace tesselko {
namespace {

constexpr Vec2 NoticeSize{780, 700};
constexpr float IllustrationHeight = 300;
constexpr Vec2 RetrySize{420, Theme::TouchSize};

Node& Notice(Node& parent, std::string name, std::string_view art, const Kit::Words& title, const Kit::Words& text) {
  Node& column = Kit::Column(parent, std::move(name), At::Center(NoticeSize), 16);
  Kit::Art(column, "Illustration", At::Center(Vec2{IllustrationHeight}), art);
  Kit::Label(column, "Title", {}, title, Theme::Heading);
  if (!text.text.empty()) Kit::Label(column, "Text", {}, text, Theme::QuietBody.Sized(36));
  return column;
}

}  // namespace

ListStateView& Kit::ListStates(Node& parent, std::string name, const Placement& place, const Words& emptyTitle,
                               const Words& emptyText) {
  Node& node = Group(parent, std::move(name), place);
  Node& loading = Spinner(node, "Loading");
  Node& empty = Notice(node, "Empty", "common/empty", emptyTitle, emptyText);
  Node& failed =
      Notice(node, "Failed", "common/offline", "Couldn't load"_loc, "Check your connection and try again."_loc);
  // The slot is Theme::Gap larger than the button, which lies at its bottom, so 24 units stay free
  // above it.
  Node& slot = Group(failed, "Action", At::Center(RetrySize + Theme::Gap));
  Button& retry = PillButton(slot, "Retry", At::Bottom(RetrySize), "Try again"_loc, Primary, "refresh");

  auto& view = node.Add<ListStateView>(loading, empty, failed);
  retry.onClick.Connect(view, [&view] { view.onRetry.Emit(); });
  // The state field already says Ready, but only Show makes the three nodes agree with it.
  view.Show(ListState::Ready);
  return view;
}

}  // namespace tesselko
