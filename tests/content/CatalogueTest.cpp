/*
 * Tests how the lists of categories, pictures and collections are held in memory, written to disk
 * and found again. Pages come from a local server and go into the picture cache, whose files are
 * written in the background. A relaunch then shows what reached the disk. The write queue is also
 * tested alone, for the order, merging, cancelling and failure of its writes.
 */
#include <future>

#include <gmock/gmock.h>

#include "content/catalogue/CategoryPictureCache.h"
#include "content/catalogue/CollectionsListManager.h"
#include "content/catalogue/JsonWriteQueue.h"
#include "content/net/NetDataManager.h"
#include "engine/io/Files.h"
#include "support/ServedTest.h"

namespace tesselko {
namespace {

class CatalogueTest : public ServedTest {
protected:
  static CategoryPictureCache& Cache() { return CategoryPictureCache::Instance(); }
  static CollectionsListManager& Collections() { return CollectionsListManager::Instance(); }

  // Fetches one page of 60 from the server and stores it. With `recover` the category starts over
  // from that page instead of growing by it.
  void StorePage(int page, bool recover = false) {
    auto answer = Await(NetDataManager::Instance().GetCategoryPictureList(117, page, 60, 0)).result.value();
    Cache().Set(117, BasePictureItemViewData::FromPage(*answer.Rows, 117, "New"), page, 60, answer.Total, recover);
  }
  void FinishSaving() {
    ASSERT_TRUE(RunUntil([] { return !Cache().IsSaving(); }));
  }

  bool FetchCollections() {
    const Future<bool> held = Collections().FetchCollectionsListAsync();
    // The result is read only if the future finished in time, as && stops at the first false.
    return RunUntil([&] { return held.IsDone(); }) && held.Result();
  }
};

TEST_F(CatalogueTest, AFileDeletedWhileItIsWrittenStaysDeletedButALaterWriteIsMade) {
  const std::filesystem::path file = dataFolder.Path() / "list.json";
  for (const bool writesAgain : {false, true}) {
    JsonWriteQueue writes;
    std::promise<void> release;
    // The first write cannot get past `release`, so the Cancel and the removal below happen before
    // it can finish. Sharing the future makes the lambda copyable, which a plain std::future would
    // prevent.
    writes.QueueJsonWrite(
        file,
        [released = release.get_future().share()] {
          released.wait();
          return std::string{"[1]"};
        },
        "list");
    writes.Cancel(file);
    ASSERT_TRUE(Files::Remove(file));
    // Queued after Cancel, so it must not be dropped with the cancelled write, although both have
    // the same path.
    if (writesAgain) writes.QueueJsonWrite(file, [] { return std::string{"[2]"}; }, "list");
    release.set_value();

    ASSERT_TRUE(RunUntil([&] { return writes.IsIdle(); }));
    EXPECT_EQ(Files::Read(file), writesAgain ? std::optional<std::string>{"[2]"} : std::nullopt) << writesAgain;
  }
}

TEST_F(CatalogueTest, PagesAreAppendedOnceUntilTheCategoryIsWhole) {
  // An empty page stores nothing, not even an empty list, though a total of 5 is claimed.
  Cache().Set(117, {}, 1, 60, 5, true);
  EXPECT_EQ(Cache().TryGet(117), nullptr);

  // Repeated pages are ignored: pages 1 and 2 give 2 * 60 = 120 items, not 240.
  for (const int page : {1, 2, 2, 1}) StorePage(page);
  EXPECT_EQ(Cache().TryGet(117)->size(), 120u);
  EXPECT_FALSE(Cache().IsTotalData(117));
  for (const int page : {3, 3}) StorePage(page);
  EXPECT_EQ(Cache().GetCurPage(117, 60), 3);
  EXPECT_TRUE(Cache().IsTotalData(117));

  StorePage(1, true);
  EXPECT_EQ(Cache().TryGet(117)->size(), 60u);
}

TEST_F(CatalogueTest, TheNextLaunchFindsWhatWasHeldAndSkipsDamagedFiles) {
  StorePage(1);
  Cache().SetCategoryItemListResponse(
      Await(NetDataManager::Instance().GetCategoryList(APIPath::GetCategoryList())).result);
  // Waits for the background writes, so that they are complete before files are put beside them
  // and the cache is read anew.
  FinishSaving();
  // The first file breaks off in the middle of its JSON. The second is well formed but holds a
  // null and an empty record.
  ASSERT_TRUE(Files::Write(CategoryPictureCache::GetCacheFilePath(1), R"({"categoryId":1,"dataL)"));
  ASSERT_TRUE(Files::Write(CategoryPictureCache::GetCacheFilePath(2), R"({"categoryId":2,"dataList":[null,{}]})"));
  log.Expect("category_1_cache.json 失败");

  // A day passes between storing and loading, to show that an item's newness does not expire with
  // the relaunch.
  Host().MoveWallClock(SecondsPerDay);
  Relaunch();
  ASSERT_EQ(Cache().GetCurPage(117, 60), 1);
  const BasePictureItemViewData& first = *Cache().TryGet(117)->front();
  EXPECT_EQ(first.CategoryID(), 117);
  EXPECT_TRUE(first.IsNew()) << "It is judged by the day it was stored";
  EXPECT_EQ(Cache().GetCategoryItemListResponse()->Data->front().Name, "New");
  EXPECT_EQ(Cache().TryGet(1), nullptr);
  // The null is dropped and the empty record kept. Without a total in the file the category does
  // not count as whole.
  EXPECT_EQ(Cache().TryGet(2)->size(), 1u);
  EXPECT_FALSE(Cache().IsTotalData(2));

  // The second relaunch proves that Clear removed the files as well as the lists in memory.
  Cache().Clear();
  Relaunch();
  EXPECT_FALSE(Cache().TryGet(117) || Cache().GetCategoryItemListResponse());
}

TEST_F(CatalogueTest, ABurstOfWritesEndsInTheNewestAndAFailureStopsNoOther) {
  log.Expect("[CategoryPictureCache] 保存blocked失败: ");
  const auto file = dataFolder.Path() / "b.json";
  // A folder of this name stands where the file should go, which makes that write fail.
  create_directory(dataFolder.Path() / "a.json");
  // Atomic because the queue calls these functions on another thread.
  std::atomic<int> writeCount = 0;
  JsonWriteQueue queue;
  for (int number = 1; number <= 10; ++number) {
    queue.QueueJsonWrite(file, [&writeCount, number] { return ++writeCount, std::to_string(number); }, "numbers");
  }
  queue.QueueJsonWrite(dataFolder.Path() / "a.json", [] { return ""; }, "blocked");
  ASSERT_TRUE(RunUntil([&] { return queue.IsIdle(); }));
  // Ten requests cost two writes. While the first is under way, each newer one replaces the one
  // waiting for the same file, so only 1 and 10 are made.
  EXPECT_EQ(writeCount, 2);
  EXPECT_EQ(Files::Read(file), "10");
}

TEST_F(CatalogueTest, CollectionsAreAskedForUntilSomeArrive) {
  log.Expect("获取分类列表失败: ");
  log.Allow("Request failed with exception");
  // None of these holds a list: the first is not JSON, the others have no data.
  for (const char* bad : {"<html>", "{}", "null"}) {
    server.AddFault({.reply = {{200, bad}}, .times = 1});
    EXPECT_FALSE(FetchCollections()) << bad;
  }
  server.AddFault({.reply = {{200, R"({"data":[]})"}}, .times = 1});
  // An empty list is a valid answer, yet it does not end the asking: the next call sends a request
  // again.
  EXPECT_TRUE(FetchCollections());

  Answer("", R"({"data":[{"categoryId":7,"diamand":3},{"categoryId":5}]})");
  // Nobody keeps this future, and the fetch has to run on regardless.
  Collections().FetchCollectionsListAsync();
  EXPECT_FALSE(Collections().FetchCollectionsListAsync().Result()) << "One is under way";
  RunFrames(3);
  EXPECT_TRUE(Collections().FetchCollectionsListAsync().Result());
  // Three bad answers, the empty one and the full one make five. The call during a fetch and the
  // call after the data had arrived sent nothing.
  EXPECT_EQ(server.Requests().size(), 5u);

  const auto& items = Collections().GetCollectionData();
  ASSERT_EQ(items.size(), 2u);
  // The 3 sent as "diamand" reads back as 150, and the index is the position in the list, counted
  // from 0.
  EXPECT_EQ(std::tuple(items[0].mId, items[0].GetDiamandCount(), items[1].mIndex), std::tuple(7, 150, 1));
}

}  // namespace
}  // namespace tesselko
