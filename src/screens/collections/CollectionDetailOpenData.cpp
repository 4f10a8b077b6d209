/*
 * Answers questions about a collection from whichever source the caller filled in. Each getter
 * tries the list item first, then the banner page, then a fallback, so the item wins if both are
 * set and callers need not know where the collection came from.
 */
#include "screens/collections/CollectionDetailOpenData.h"

namespace tesselko {

int CollectionDetailOpenData::GetDiamandCount() const {
  // The -1 fallback keeps a missing collection off sale, because the panel asks for a price above
  // zero.
  if (itemData) return itemData->GetDiamandCount();
  return bannerItemData ? bannerItemData->GetDiamandCount() : -1;
}

int CollectionDetailOpenData::CategoryID() const {
  if (itemData) return itemData->GetCategotyID();
  return bannerItemData ? bannerItemData->CategoryID() : -1;
}

std::string CollectionDetailOpenData::GetPictureURL() const {
  if (itemData) return itemData->PictureURL();
  return bannerItemData ? bannerItemData->PictureURL() : "";
}

std::string CollectionDetailOpenData::GetName() const {
  if (itemData) return itemData->GetName();
  return bannerItemData ? bannerItemData->GetName() : "";
}

std::string CollectionDetailOpenData::GetDesc() const {
  if (itemData) return itemData->GetDesc();
  return bannerItemData ? bannerItemData->GetDesc() : "";
}

// A banner page has the count too, and a collection bought from one would be listed with no pictures without it.
int CollectionDetailOpenData::GetImageCount() const {
  if (itemData) return itemData->GetImageCount();
  // The banner page holds its count one level deeper, in a record that may be absent; without the
  // record, or without a count in it, the answer is 0.
  if (!bannerItemData || !bannerItemData->sCategoryItemData) return 0;
  return static_cast<int>(bannerItemData->sCategoryItemData->Count.value_or(0));
}

}  // namespace tesselko
