/*
 * Builds the nodes of the home list: a vertical recycled list with a template for each sort of
 * row, a host over its top for the chips, and the first-picture tutorial. The templates only lay
 * rows out; HomeTreeScrollView asks for them by name and fills them with data.
 */
#include "framework/kit/Kit.h"
#include "screens/home/banner/BannerLayout.h"
#include "screens/home/chips/ChipLayout.h"
#include "screens/home/list/FirstPictureTutorial.h"
#include "screens/home/list/HomeTreeScrollView.h"
#include "screens/home/tiles/TileLayout.h"

namespace tesselko {
namespace {

// Serves both as the refresh indicator above the banner and as the last row while a page loads.
void BuildSpinnerRow(Node& row) {
  row.SetHeight(120);
  Kit::Spinner(row, "Spinner", At::Center({72, 72}));
}

void BuildEndRow(Node& row) {
  row.SetHeight(200);
  Kit::Art(row, "Mark", At::Top({72, 72}, 28), "common/piece", Theme::FaintInk.WithAlpha(0.6f));
  Kit::Label(row, "Label", At::TopBand(56, 112, Theme::Margin), "You've seen them all"_loc,
             Theme::Caption.Tinted(Theme::FaintInk));
}

// The states keep to the top of the row, which is all that shows of it under the banner.
void BuildPlaceholderRow(Node& row) {
  Kit::ListStates(row, "State", At::TopBand(800));
}

}  // namespace

void BuildHomeList(Node& node) {
  using View = HomeTreeScrollView;
  auto& view = node.Add<View>();
  auto& list =
      Kit::Group(node, "Rows")
          .Add<RecycledList>(AxisY, RecycledListOptions{.padding = {.bottom = Theme::Margin}, .spacing = Theme::Gap});
  // The names are the ones HomeTreeScrollView passes to NewItem, so a row kind added there needs
  // its template here.
  list.AddTemplate({View::BannerRow, BuildBannerCarousel});
  list.AddTemplate({View::ChipRow, BuildChipStrip});
  list.AddTemplate({View::PictureRow, BuildLibraryPictureRow});
  list.AddTemplate({View::CollectionRow, BuildCollectionRow});
  list.AddTemplate({View::PlaceholderRow, BuildPlaceholderRow});
  list.AddTemplate({View::SpinnerRow, BuildSpinnerRow});
  list.AddTemplate({View::EndRow, BuildEndRow});
  view.mLoopListView = list;
  view.mStickeyHeadItemTopPosition = Kit::Group(node, "StickyHost", At::TopBand(ChipStripHeight));
  // The chips' host doubles as the tutorial's header, so a tile behind pinned chips is not pointed
  // at.
  node.Add<FirstPictureTutorial>(list, *view.mStickeyHeadItemTopPosition);
}

}  // namespace tesselko
