#pragma once

#include <span>

#include "engine/scene/NodeTemplate.h"
#include "screens/home/tiles/BasePictureItemViewComponent.h"

namespace tesselko {

// A list row of square tiles, two on a phone and three on a tablet. It is as high as a tile, and follows its width.
class PictureTileRow : public Component {
public:
  // Makes the tiles anew. Called once for each row node.
  void Init();
  void LayoutItems();

  // Fills the tiles with row `row` of `pictures` and hides those left over. A picture that is not yet in memory
  // fades in.
  void ShowRow(std::span<const PictureItemPtr> pictures, int row);

  // Left to right. Their nodes are named "Item1", "Item2"...
  std::vector<Handle<BasePictureItemViewComponent>> mItemList;
  NodeTemplate itemPrefab;
  // At both ends.
  int paddingLeft = 47;
  int spacing = 40;

protected:
  void OnRectChanged() override { LayoutItems(); }
};

class LibraryPictureItemList : public PictureTileRow {};
class DailyPictureItemList : public PictureTileRow {};

}  // namespace tesselko
