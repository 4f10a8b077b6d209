/*
 * Pins down the order of rows on the home list and the wording of a picture's progress. Each list
 * case fills in a HomeRows by its fields, and Describe flattens the result into one line of text
 * for comparison.
 */
#include <gtest/gtest.h>

#include "screens/home/list/HomeRows.h"
#include "screens/home/tiles/ProgressText.h"

namespace tesselko {
namespace {

// A row of pictures is its number, a collection "c" and its number.
std::string Describe(const HomeRows& rows) {
  // Indexed by the value of HomeRow::Kind, so the order must follow that enum. Pictures have an
  // empty name, which leaves only their number.
  constexpr const char* Names[]{"refresh", "banner", "chips", "placeholder", "", "c", "loading", "end"};
  std::string text;
  for (int index = 0; index < rows.Count(); ++index) {
    const HomeRow row = rows.At(index);
    const bool isNumbered = row.kind == HomeRow::Kind::Pictures || row.kind == HomeRow::Kind::Collection;
    text += (index > 0 ? " " : "") + std::string{Names[static_cast<int>(row.kind)]};
    if (isNumbered) text += std::to_string(row.index);
  }
  return text;
}

// Category 117 places a collection after every 6 picture rows and 118 after every 3, as long as
// collections last. With 30 pictures, two to a row, 117 has 15 rows and reaches only c0 and c1.
TEST(HomeRows, OrdersTheRowsForWhatIsHeld) {
  const std::pair<HomeRows, const char*> cases[]{
      {{.categoryId = 117, .collectionCount = 4}, "banner chips placeholder"},
      {{.categoryId = 117, .pictureCount = 30, .collectionCount = 4},
       "banner chips 0 1 2 3 4 5 c0 6 7 8 9 10 11 c1 12 13 14"},
      {{.categoryId = 118, .pictureCount = 9, .collectionCount = 4, .holdsAllPictures = true},
       "banner chips 0 1 2 c0 3 4 end"},
      {{.categoryId = 118, .pictureCount = 24, .picturesPerRow = 3, .collectionCount = 1, .isPageLoading = true},
       "banner chips 0 1 2 c0 3 4 5 6 7 loading"},
      {{.categoryId = 118, .pictureCount = 6, .collectionCount = 2}, "banner chips 0 1 2 c0"},
      {{.categoryId = 5, .pictureCount = 14, .collectionCount = 4, .isRefreshing = true},
       "refresh banner chips 0 1 2 3 4 5 6"},
      {{.categoryId = -999, .collectionCount = 3}, "banner chips c0 c1 c2 end"},
      {{.categoryId = -999}, "banner chips placeholder"},
  };
  for (const auto& [rows, expected] : cases) EXPECT_EQ(Describe(rows), expected);
}

TEST(ProgressText, RoundsUpExactlyAndNeverShowsNothing) {
  // An exact 30 must not become 31 through a rounding error in the division, while 1 of 36, about
  // 2.8, goes up to 3.
  EXPECT_EQ(ProgressText(30, 100), "30%");
  EXPECT_EQ(ProgressText(1, 36), "3%");
  EXPECT_EQ(ProgressText(0, 400), "1%");
  EXPECT_EQ(ProgressText(5, 0), "1%");
}

}  // namespace
}  // namespace tesselko
