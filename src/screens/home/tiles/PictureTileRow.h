#pragma once

#include <span>

#include "engine/scene/NodeTemplate.h"
#include "screens/home/tiles/BasePictureItemViewComponent.h"

namespace tesselko {

// A list row of square tiles, two on a phone and three on a tablet. It is as high as a tile, and follows its width.
class PictureTileRow : public Component {
public:
  enum class Appearance {
    // Only a picture that is not yet in memory fades in.
    AsLoaded,
    // Every tile is given its delays from Utilities::CalculateDelay, so every new picture fades in.
    Staggered,
  };

  // Makes the tiles anew. Called once for each row node.
  void Init();
  void LayoutItems();

  // Fills the tiles with row `row` of `pictures` and hides those left over.
  void ShowRow(std::span<const PictureItemPtr> pictures, int row, Appearance appearance = Appearance::AsLoaded);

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
