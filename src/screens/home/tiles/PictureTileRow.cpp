/*
 * Makes a row of square tiles, lays them out and fills them from a flat list of pictures. Init
 * makes as many tiles as FitUtils::picCount gives and has to run before ShowRow, which fills only
 * the tiles that exist. The row's width decides the side of a tile, and that in turn the row's
 * height.
 */
#include "screens/home/tiles/PictureTileRow.h"

#include "content/pictures/TextureService.h"
#include "framework/layout/FitUtils.h"
#include "screens/home/tiles/Utilities.h"

namespace tesselko {

void PictureTileRow::Init() {
  // The exchange empties mItemList before the first node is destroyed, so no handle to an old tile
  // stays in it.
  for (const auto& tile : std::exchange(mItemList, {})) tile->GetNode().Destroy();
  for (int column = 0; column < FitUtils::picCount(); ++column) {
    Node& node = GetNode().AddChild("Item" + std::to_string(column + 1), itemPrefab.build);
    mItemList.emplace_back(node.Get<BasePictureItemViewComponent>())->Init();
  }
  LayoutItems();
}

void PictureTileRow::LayoutItems() {
  const int count = static_cast<int>(mItemList.size());
  // The rect may change before Init has made any tiles, and the division below needs at least one.
  if (count == 0) return;

  // For a width of 1080, padding 47, spacing 40 and two tiles: (1080 - (94 + 40)) / 2 = 473, with
  // the centres at 283.5 and 796.5.
  const float side = (GetNode().Size().x - (2 * paddingLeft + spacing * (count - 1))) / count;
  for (int column = 0; column < count; ++column) {
    // The pivot stays in the middle, where a pressed tile shrinks to.
    Node& tile = mItemList[column]->GetNode();
    tile.SetAnchors({0, 0.5f}).SetSize({side, side});
    tile.SetAnchoredPosition({paddingLeft + column * (side + spacing) + side / 2, 0});
  }
  GetNode().SetHeight(side);
}

void PictureTileRow::ShowRow(std::span<const PictureItemPtr> pictures, int row, Appearance appearance) {
  constexpr int StaggeredColumns = 2;
  for (int column = 0; column < std::ssize(mItemList); ++column) {
    BasePictureItemViewComponent& tile = *mItemList[column];
    // With two tiles, row 3 starts at index 6. Of 7 pictures it shows the last one and hides its
    // second tile.
    const std::size_t index = row * mItemList.size() + column;
    tile.GetNode().SetActive(index < pictures.size());
    if (index >= pictures.size()) continue;

    // In AsLoaded the showDelay is a mere switch, since the tile only tests whether it is 0.
    const bool isCached = TextureService::Instance()->IsCacheTexture(pictures[index]->PictureURL());
    const auto delays = appearance == Appearance::Staggered
                            ? Utilities::CalculateDelay(isCached, StaggeredColumns, row, column)
                            : Utilities::AppearDelays{.showDelay = isCached ? 0.0f : 1.0f};
    tile.SetItemData(pictures[index], delays.loadDelay, delays.showDelay);
  }
}

}  // namespace tesselko
