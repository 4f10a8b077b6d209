#pragma once

namespace tesselko {

struct HomeRow {
  enum class Kind { RefreshIndicator, Banner, Chips, Placeholder, Pictures, Collection, PageLoading, End };

  Kind kind = Kind::Placeholder;
  // Which row of pictures, or which collection.
  int index = 0;

  bool operator==(const HomeRow&) const = default;
};

// Which rows the home list has, top to bottom, for what it holds.
struct HomeRows {
  // The chip that lists the collections in place of a category's pictures.
  static constexpr int CollectionsCategoryId = -999;

  int categoryId = 0;
  int pictureCount = 0;
  int picturesPerRow = 2;
  int collectionCount = 0;
  bool isRefreshing = false;
  bool isPageLoading = false;
  bool holdsAllPictures = false;

  int Count() const;
  HomeRow At(int index) const;
  int ChipRow() const { return isRefreshing ? 2 : 1; }

private:
  // The rows between the chips and the last row, if that is a spinner or the end mark.
  int ContentCount() const;
  HomeRow ContentAt(int position) const;
  int PictureRowCount() const { return (pictureCount + picturesPerRow - 1) / picturesPerRow; }
  // A collection follows every so many rows of pictures; 0 for never.
  int GetCollectionInsertInterval() const;
  int InsertedCollectionCount() const;
};

}  // namespace tesselko
