#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"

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

// A LibraryPictureItemList, and a DailyPictureItemList.
void BuildLibraryPictureRow(Node& node);
void BuildDailyPictureRow(Node& node);

// A CollectionsPictureItemComponent.
void BuildCollectionRow(Node& node);

}  // namespace tesselko
