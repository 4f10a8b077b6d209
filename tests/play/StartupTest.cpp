/*
 * Measures how long the game takes to reach its main scene, and what its picture and category
 * caches hold by then, with good answers and with answers that lack their lists.
 */
#include "content/catalogue/CategoryPictureCache.h"
#include "play/GameTest.h"

namespace tesselko {
namespace {

class StartupTest : public GameTest {
protected:
  double SecondsToMainScene() {
    AwaitMainScene();
    return Time::Now();
  }
};

TEST_F(StartupTest, LeavesWhenTheBarHasFilledWithTheFirstPagePreloaded) {
  RunFor(2.5);
  Shot("startup");
  const PictureItemList* firstPage = CategoryPictureCache::Instance().TryGet(CategoryPictureCache::NewCategoryId);
  ASSERT_TRUE(firstPage);
  EXPECT_EQ(firstPage->size(), 60u);
  // The count includes the 2.5 seconds already run, so the main scene is due about one second from
  // here.
  EXPECT_NEAR(SecondsToMainScene(), 3.5, 0.2);
}

TEST_F(StartupTest, AnswersWithoutListsAreWaitedOutAndLeaveTheCacheAlone) {
  AwaitMainScene();
  Answer("/api/category/list", R"({"code": 200})");
  Answer("/api/item/list", R"({"code": 200})");
  log.Allow("");
  Relaunch();
  EXPECT_NEAR(SecondsToMainScene(), 5.0, 0.1);

  const auto& categories = CategoryPictureCache::Instance().GetCategoryItemListResponse();
  ASSERT_TRUE(categories && categories->Data);
  EXPECT_FALSE(categories->Data->empty());
}

}  // namespace
}  // namespace tesselko
