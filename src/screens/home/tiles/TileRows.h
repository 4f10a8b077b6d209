#pragma once

#include <span>
#include <string_view>

#include "Tesselko.h"
#include "content/catalogue/HomeCategoryItemViewData.h"
#include "content/pictures/BasePictureItemViewData.h"
#include "engine/ui/lists/RecycledList.h"

// What the row providers of the daily, collection and history lists share.
namespace tesselko::TileRows {

// The names of the row templates.
constexpr const char* Pictures = "HomeItemPrefab";
constexpr const char* DailyPictures = "DailyItemPrefab";
constexpr const char* Collection = "ItemPrefab";

// A vertical list with the spacing of tiles and all three templates.
RecycledList& AddList(Node& node);

// How many rows these pictures fill on this screen.
int RowsFor(std::span<const PictureItemPtr> pictures);

// For a row provider: row `row` of `pictures`, whose tiles fade in whether or not their pictures are in memory.
ListItem* NewPictureRow(RecycledList& list, std::span<const PictureItemPtr> pictures, int row,
                        std::string_view templateName = Pictures);
ListItem* NewCollectionRow(RecycledList& list, const HomeCategoryItemViewData& collection);

}  // namespace tesselko::TileRows
