/*
 * Sets up a vertical list for pictures and collections, and supplies it with filled rows. AddList
 * registers the templates under the names by which the row functions ask for items later. Those
 * functions take an item from the list, initialise its component the first time and then fill it.
 * Items are used again, so a fill has to replace whatever the row showed before.
 */
#include "screens/home/tiles/TileRows.h"

#include "framework/kit/Theme.h"
#include "framework/layout/FitUtils.h"
#include "screens/home/tiles/CollectionsPictureItemComponent.h"
#include "screens/home/tiles/PictureTileRow.h"
#include "screens/home/tiles/TileLayout.h"

namespace tesselko::TileRows {

RecycledList& AddList(Node& node) {
  // The top padding keeps the first row's shadow inside the list.
  constexpr Insets Padding{.bottom = Theme::Margin, .top = Theme::Gap / 2};
  auto& list = node.Add<RecycledList>(AxisY, RecycledListOptions{.padding = Padding, .spacing = Theme::Gap});
  list.AddTemplate({Pictures, BuildLibraryPictureRow});
  list.AddTemplate({DailyPictures, BuildDailyPictureRow});
  list.AddTemplate({Collection, BuildCollectionRow});
  return list;
}

int RowsFor(std::span<const PictureItemPtr> pictures) {
  // Rounds up: with three to a row, 7 pictures give (7 + 2) / 3 = 3 rows, and no pictures give 0.
  return (static_cast<int>(pictures.size()) + FitUtils::picCount() - 1) / FitUtils::picCount();
}

ListItem* NewPictureRow(RecycledList& list, std::span<const PictureItemPtr> pictures, int row,
                        std::string_view templateName) {
  ListItem& item = list.NewItem(templateName);
  // The template must be one whose node holds a PictureTileRow, so Pictures or DailyPictures but
  // not Collection.
  auto& tiles = *item.GetNode().Get<PictureTileRow>();
  if (!std::exchange(item.isInitialized, true)) tiles.Init();
  tiles.ShowRow(pictures, row, PictureTileRow::Appearance::Staggered);
  return &item;
}

ListItem* NewCollectionRow(RecycledList& list, const HomeCategoryItemViewData& collection) {
  ListItem& item = list.NewItem(Collection);
  auto& tile = *item.GetNode().Get<CollectionsPictureItemComponent>();
  // The exchange sets the flag and returns its old value, so Init runs once per item. Running it
  // on every fill would connect the tap handler again and again.
  if (!std::exchange(item.isInitialized, true)) tile.Init();
  tile.SetItemData(collection);
  return &item;
}

}  // namespace tesselko::TileRows
