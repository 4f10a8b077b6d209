/*
 * Works out from a few counts and flags how many rows the home list has and what each one is,
 * storing no list of them. Count and At must agree on the order, so a new sort of row has to be
 * added to both.
 */
#include "screens/home/list/HomeRows.h"

#include <algorithm>

#include "content/catalogue/CategoryPictureCache.h"

namespace tesselko {
namespace {

constexpr int RowsPerCollectionInNew = 6;
constexpr int RowsPerCollectionInForYou = 3;

}  // namespace

using enum HomeRow::Kind;

int HomeRows::Count() const {
  const bool hasLastRow =
      ContentCount() == 0 || categoryId == CollectionsCategoryId || isPageLoading || holdsAllPictures;
  // ChipRow() + 1 covers the rows down to the chips, and the bool adds one for the placeholder,
  // spinner or end mark.
  return ChipRow() + 1 + ContentCount() + hasLastRow;
}

HomeRow HomeRows::At(int index) const {
  if (index == ChipRow()) return {Chips};
  if (index == ChipRow() - 1) return {Banner};
  if (index < ChipRow()) return {RefreshIndicator};
  if (ContentCount() == 0) return {Placeholder};

  const int position = index - ChipRow() - 1;
  if (position < ContentCount()) return ContentAt(position);
  return {isPageLoading ? PageLoading : End};
}

int HomeRows::ContentCount() const {
  return categoryId == CollectionsCategoryId ? collectionCount : PictureRowCount() + InsertedCollectionCount();
}

HomeRow HomeRows::ContentAt(int position) const {
  if (categoryId == CollectionsCategoryId) return {Collection, position};

  // A group is a run of picture rows and the collection after it.
  const int groupLength = GetCollectionInsertInterval() + 1;
  // With an interval of 6 a group is 7 long: position 6 is collection 0, and position 7 is picture
  // row 6. The cap matters once collections run out: with just one, position 13 is picture row 12.
  const int groupsBefore = std::min(position / groupLength, InsertedCollectionCount());
  const bool endsGroup = groupsBefore < InsertedCollectionCount() && position % groupLength == groupLength - 1;
  return endsGroup ? HomeRow{Collection, groupsBefore} : HomeRow{Pictures, position - groupsBefore};
}

int HomeRows::GetCollectionInsertInterval() const {
  if (categoryId == CategoryPictureCache::NewCategoryId) return RowsPerCollectionInNew;
  return categoryId == CategoryPictureCache::ForYouCategoryId ? RowsPerCollectionInForYou : 0;
}

int HomeRows::InsertedCollectionCount() const {
  const int interval = GetCollectionInsertInterval();
  // Only a full run earns a collection: 14 picture rows at an interval of 6 give two at most. The
  // test for 0 also keeps the division from failing.
  return interval > 0 ? std::min(collectionCount, PictureRowCount() / interval) : 0;
}

}  // namespace tesselko
