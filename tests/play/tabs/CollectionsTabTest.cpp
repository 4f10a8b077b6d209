/*
 * Browses, buys and is refused picture collections in the running game, and checks what the player
 * sees, what is stored and what is logged. The tests go from the tab to a collection's detail page
 * and on to its tiles. The helpers that tap also let the game run on, so that the next lookup
 * meets the new page. Indexes count the items in view at that moment, not places in the catalogue.
 */
#include "content/catalogue/CollectionsListManager.h"
#include "play/tabs/TabScenario.h"
#include "screens/collections/CollectionDetailPanel.h"
#include "screens/home/GemGroupItem.h"
#include "screens/home/tiles/CollectionsPictureItemComponent.h"

namespace tesselko {
namespace {

class CollectionsTabTest : public TabScenario {
protected:
  static constexpr const char* PicturesPath = "/api/item/list/v2";
  static constexpr const char* FetchFailed = "获取分类列表失败";
  static constexpr const char* Locked = "Please unlock this collection first.";

  std::vector<CollectionsPictureItemComponent*> Collections() { return InView<CollectionsPictureItemComponent>(); }
  CollectionDetailPanel& Detail() { return *AwaitNode("CollectionDetailPanel").Get<CollectionDetailPanel>(); }

  void OpenCollection(int index) {
    Fingers().Tap(Collections().at(index)->GetNode());
    RunFor(1.5);
  }

  void GoBack() {
    Tap("Header/Back");
    RunFor(1);
  }

  // And comes back from the chooser.
  bool TileOpens(int index) {
    TapTile(index);
    const bool opens = ActiveCanvas() == "GameplayCanvas";
    if (opens) GoBack();
    return opens;
  }
};

TEST_F(CollectionsTabTest, ALockedCollectionHasOneFreePictureAndRefusesTooFewStars) {
  SaveAppService::SetDiamand(149);
  OpenTab("Collections");
  OpenCollection(0);
  EXPECT_TRUE(InView().at(0)->mTagFree->IsActiveSelf());
  EXPECT_FALSE(InView().at(1)->mTagFree->IsActiveSelf());
  EXPECT_TRUE(TileOpens(0));
  EXPECT_FALSE(TileOpens(1));
  EXPECT_TRUE(FindText(Locked));

  Tap("Buy");
  AwaitText("Not enough stars. Complete puzzles to earn more.");
  RunFor(0.5);
  Shot("collection-refused");
  EXPECT_EQ(SaveAppService::GetDiamand(), 149);
  EXPECT_TRUE(SaveAppService::GetUnlockCollectionsDataList().empty());
}

TEST_F(CollectionsTabTest, APurchaseCostsExactlyThePriceInOneWriteAndSurvivesAKill) {
  SaveAppService::SetDiamand(320);
  OpenTab("Collections");
  OpenCollection(1);
  const int writesBefore = log.Count("Saved puzzle AppData");
  Tap("Buy");
  RunFor(0.5);
  // Stars and ownership must go out together: with two writes, a kill in between could take the
  // price of 320 - 170 = 150 stars without giving the collection.
  EXPECT_EQ(log.Count("Saved puzzle AppData"), writesBefore + 1);
  EXPECT_EQ(Detail().gemGroupItem->txtDiamand->GetText(), "170");
  EXPECT_FALSE(FindActive("Buy"));
  EXPECT_TRUE(TileOpens(1));
  GoBack();
  EXPECT_TRUE(Collections().at(0)->mLockIcon->IsActiveSelf());
  EXPECT_FALSE(Collections().at(1)->mLockIcon->IsActiveSelf());

  RelaunchToMainScene(Exit::Kill);
  EXPECT_EQ(SaveAppService::GetDiamand(), 170);
  OpenTab("MyPuzzles");
  Tap("Lists/Unlocked");
  RunFor(1.5);
  Shot("my-collections");
  // This list holds purchases alone, so the collection at index 1 of the tab is now at index 0.
  ASSERT_EQ(Collections().size(), 1u);
  EXPECT_EQ(Collections()[0]->mTxtDesc->GetText(), "Wild Places");
  OpenCollection(0);
  Shot("collection-owned");
  EXPECT_FALSE(FindActive("Buy"));
  EXPECT_TRUE(TileOpens(2));
}

TEST_F(CollectionsTabTest, ALatePageOrCoverNeverLandsOnAnotherCollection) {
  // The first collection's cover and its page are both held back.
  const std::string cover = CollectionsListManager::Instance().GetCollectionData().at(0).PictureURL();
  // Matches by file name: a URL that ends in /a/b.png gives /b.png.
  Stall(cover.substr(cover.rfind('/')));
  OpenTab("Collections");
  // Once is enough to hold the first collection's page, and more would be wrong: the second
  // collection asks under the same path and has to be answered.
  server.AddFault({.pathPart = PicturesPath, .delay = Fault::Stall, .times = 1});
  OpenCollection(0);
  ASSERT_TRUE(InView().empty());
  ASSERT_FALSE(Detail().mListBG->GetTexture());
  GoBack();
  OpenCollection(1);
  ASSERT_TRUE(RunUntil([&] { return !InView().empty() && Detail().mListBG->GetTexture(); }));
  const TexturePtr shown = Detail().mListBG->GetTexture();

  // Lets the late page and cover arrive while the second collection is open. Neither its pictures
  // nor its background may change.
  server.ClearFaults();
  Host().SetPatience(options.patience);
  RunFor(2);
  EXPECT_EQ(InView().at(0)->ItemData()->mSCategoryPicItemData->Name, "Wild Places");
  EXPECT_EQ(Detail().mListBG->GetTexture(), shown);
}

TEST_F(CollectionsTabTest, AnswersWithoutTheirListsFailAndNullEntriesAreSkipped) {
  log.Expect(FetchFailed);
  Answer("/my_favourite", R"({"code": 200})");
  OpenTab("Collections");
  server.ClearFaults();
  Answer("/my_favourite", fmt::format(R"({{"data": [null, {{"categoryId": 900001, "diamand": 5, "picUrl": "{}"}}]}})",
                                      CollectionsListManager::Instance().GetCollectionData().at(0).PictureURL()));
  Answer(PicturesPath, R"({"code": 200})");
  TapText("Try again");
  RunFor(1);
  // The null entry is dropped without failing the answer, which leaves the one real collection.
  ASSERT_EQ(Collections().size(), 1u);

  OpenCollection(0);
  // The tab's list and the page's list were each missing once, and both log the same message.
  EXPECT_EQ(log.Count(FetchFailed), 2);
  // The page has to show 150, although the answer gave a diamand of 5.
  EXPECT_TRUE(FindText("150"));
  server.ClearFaults();
  TapText("Try again");
  RunFor(1);
  EXPECT_FALSE(InView().empty());
}

}  // namespace
}  // namespace tesselko
