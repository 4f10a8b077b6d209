#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

// Builders for the tiles and the rows that every picture list is made of.
//
//   list.AddTemplate({"Pictures", BuildLibraryPictureRow});
//   ...
//   ListItem& item = list.NewItem("Pictures");
//   auto& row = *item.GetNode().Get<LibraryPictureItemList>();
//   if (!std::exchange(item.isInitialized, true)) row.Init();
//   row.ShowRow(pictures, index);
//
// A row spans the screen and keeps the side margins itself. The gap between rows is the list's spacing.
namespace tesselko {

// A LibraryPictureItemComponent, and a DailyPictureItemComponent, that fill a node of any size.
void BuildLibraryPictureTile(Node& node);
void BuildDailyPictureTile(Node& node);
// A CollectionDetailPictureItemComponent, for a row whose tiles are placed by hand.
void BuildCollectionDetailPictureTile(Node& node);

// A LibraryPictureItemList, and a DailyPictureItemList.
void BuildLibraryPictureRow(Node& node);
void BuildDailyPictureRow(Node& node);

// A CollectionsPictureItemComponent.
void BuildCollectionRow(Node& node);

// ---- Parts that the banner's pages share

// A button that gives only a little under the finger, as suits something large in a list.
void MakePressableCover(Node& node);

struct CoverParts {
  Node& card;
  RawImage& picture;
  Text& name;
};

// A wide picture with a name on it, which fills `row` but for the side margins.
CoverParts AddCollectionCover(Node& row);

}  // namespace tesselko
