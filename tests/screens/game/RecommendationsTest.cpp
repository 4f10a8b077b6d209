/*
 * Checks which pictures are recommended after a finished game and how the category lists behind
 * them are loaded. The selection tests build their own picture lists and mark pictures as played
 * or locked through the application save. The loading test scripts the server's pages one by one.
 */
#include <gmock/gmock.h>

#include "saves/SaveAppService.h"
#include "screens/game/completion/RecommendationCatalogue.h"
#include "support/ServedTest.h"

namespace tesselko {
namespace {

using testing::ElementsAre;

constexpr int New = 117;

class RecommendationsTest : public ServedTest {
protected:
  static PictureItemPtr Picture(std::string code, int categoryId, int daysOld) {
    return BasePictureItemViewData::From(CategoryPictureItemData{
        .Code = code,
        .CategoryId = categoryId,
        .Url = "http://example.invalid/" + code,
        .OnlineTime = WallClock::UtcNow().AddDays(-daysOld).Format("yyyy-MM-dd HH:mm:ss"),
    });
  }

  static std::vector<std::string> Select(const PictureItemPtr& current, const PictureItemList& fresh,
                                         const PictureItemList& own) {
    // An empty slot becomes an empty text, which keeps the slots' positions visible in the
    // comparison.
    std::vector<std::string> ids;
    for (const auto& slot : Recommendations::SelectSlots(current.get(), fresh, own, Random::Shared())) {
      ids.push_back(slot ? slot->PictureID() : "");
    }
    return ids;
  }

  static void Played(const std::string& id) { SaveAppService::AddPlayedGame("normal", New, "", id, "s36", "", 1, 36); }

  // The next request for a page gets the rows numbered from `first`.
  void AnswerPage(int first, int rowCount, int total) {
    std::string rows;
    for (int row = first; row < first + rowCount; ++row) rows += fmt::format(R"({{"code":"p{}"}},)", row);
    // Drops the comma after the last row, which JSON does not allow. A page without rows has none
    // to drop.
    if (!rows.empty()) rows.pop_back();
    const std::string body = fmt::format(R"({{"code":200,"total":{},"rows":[{}]}})", total, rows);
    server.AddFault({.pathPart = "item/list", .reply = server::Reply{200, body}, .times = 1});
  }

  std::optional<PictureItemList> Load() {
    return Await(RecommendationCatalogue::LoadRecommendationCategory(12, false));
  }
};

TEST_F(RecommendationsTest, OffersTheNextPictureTheNewestOfItsCategoryAndAnOldOne) {
  PictureItemList fresh;
  for (int age = 100; age >= 0; --age) fresh.push_back(Picture(fmt::format("n{}", age), New, age));
  // Out of order on purpose, as age and not position in the list has to decide.
  const PictureItemList own{Picture("n7", 12, 7), Picture("c9", 12, 9), Picture("c20", 12, 20), Picture("c8", 12, 8)};
  Played("n6");

  // The next older picture is n6, which is played, so n7 follows. It is also the newest of the
  // category, and since it is already offered the second slot falls to c8.
  EXPECT_THAT(Select(Picture("n5", New, 5), fresh, own), ElementsAre("n7", "c8", "n100"));
  // For a picture of category 12 the next older one comes from that category, so c20 is first and
  // n7 is free for the second slot.
  EXPECT_THAT(Select(Picture("c9", 12, 9), fresh, own), ElementsAre("c20", "n7", "n100"));
}

TEST_F(RecommendationsTest, NeverOffersWhatIsPlayedLockedOrAlreadyOffered) {
  const PictureItemList fresh{Picture("current", New, 0), Picture("played", New, 1), Picture("left", New, 2)};
  const PictureItemList own{Picture("locked", 40, 0)};
  own[0]->IsCollection = true;
  Played("played");

  // With the current, the played and the locked picture ruled out one remains, and the other slots
  // stay empty instead of repeating it.
  EXPECT_THAT(Select(fresh[0], fresh, own), ElementsAre("left", "", ""));
  SaveAppService::AddUnlockCategory({.CategoryId = 40});
  EXPECT_THAT(Select(fresh[0], fresh, own), ElementsAre("left", "locked", ""));
}

TEST_F(RecommendationsTest, ANewPictureIsLookedUpForItsOwnCategories) {
  const PictureItemList fresh{Picture("a", New, 0)};
  // The category of new pictures, the zero and an id too large for an int are dropped, and the
  // rest come back in ascending order. The list is found through the picture with the same code in
  // fresh, as the one passed in has none.
  fresh[0]->mSCategoryPicItemData->CategoryList = {{.id = New}, {.id = 30}, {.id = 12}, {.id = 0}, {.id = 1LL << 40}};

  EXPECT_THAT(Recommendations::GetRecommendationCategoryIds(Picture("a", New, 0).get(), fresh), ElementsAre(12, 30));
  EXPECT_THAT(Recommendations::GetRecommendationCategoryIds(Picture("a", 12, 0).get(), fresh), ElementsAre(12));
}

TEST_F(RecommendationsTest, ACategoryIsUsedWholeOrNotAtAll) {
  // The replies are used once each and in this order, and 1000 + 1000 + 345 rows make the promised
  // 2345.
  AnswerPage(0, 1000, 2345);
  AnswerPage(1000, 1000, 2345);
  AnswerPage(2000, 345, 2345);
  EXPECT_EQ(Load().value().size(), 2345);

  struct SecondPage {
    int first, rowCount, total;
    const char* warning;
  };
  // The second page in turn is one row short, reports another total, repeats row 999 of the first
  // page, or fails outright. A good first page does not help: the whole load gives no list.
  for (const auto& [first, rowCount, total, warning] : {
           SecondPage{1000, 999, 2345, "分页数量不完整"},
           SecondPage{1000, 1000, 2346, "分页期间总数变化"},
           SecondPage{999, 1000, 2345, "存在无效或重复图片"},
           SecondPage{1000, 0, -1, "第 2 页加载失败"},
       }) {
    AnswerPage(0, 1000, 2345);
    AnswerPage(first, rowCount, total);
    log.Expect(warning);
    EXPECT_FALSE(Load()) << warning;
  }
}

}  // namespace
}  // namespace tesselko
