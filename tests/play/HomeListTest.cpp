/*
 * Plays through the home screen's picture list: paging, category chips, pulling to refresh,
 * failures and changes of window size. The tests touch the screen as a player would, then read the
 * tiles in view, the feed and the requests the server has counted. Many make the server fail or
 * stall, act while it does, and clear the fault to see what the list makes of late or repeated
 * answers. Faults meant for the first load have to be set before AwaitHome, which sees the
 * start-up through.
 */
#include <gmock/gmock.h>

#include "content/catalogue/CategoryPictureCache.h"
#include "content/catalogue/CategoryPictureLocalData.h"
#include "content/pictures/TextureService.h"
#include "play/HomeScenario.h"
#include "screens/home/banner/BannerLayout.h"
#include "screens/home/banner/LibraryPageView.h"
#include "screens/home/chips/ChipLayout.h"
#include "screens/home/chips/LibraryCategoryGridView.h"
#include "screens/home/tiles/CollectionsPictureItemComponent.h"

namespace tesselko {
namespace {

using testing::Each;

class HomeList : public HomeScenario {
protected:
  static std::vector<std::string> CategoriesInView() {
    std::vector<std::string> names;
    for (const auto* tile : InView()) names.push_back(tile->ItemData()->mSCategoryPicItemData->Name);
    return names;
  }

  void ExpectToEndOn(const std::string& category) {
    // Long enough for a late answer to another category to arrive and do its damage before the
    // check.
    RunFor(5);
    EXPECT_EQ(SelectedChip(), category);
    // Each also passes on an empty list, hence the check that there are tiles at all.
    EXPECT_THAT(CategoriesInView(), testing::AllOf(testing::Not(testing::IsEmpty()), Each(category)));
  }

  // Every picture list request fails from here until the test clears the faults. The log lines
  // that go with it are allowed, not required.
  void FailPictureLists() {
    log.Allow("Fail");
    log.Allow("500");
    Answer(PicturesPath, "", 500);
  }
};

TEST_F(HomeList, WithNoServerAFirstLaunchOffersThePresets) {
  log.Allow("");
  // Stopped before the home screen is awaited, so the presets are all it can show.
  server.Stop();
  AwaitHome();
  AwaitPictures();
  Shot("home-offline");
  EXPECT_EQ(Pictures().size(), CategoryPictureLocalData::Instance().GetPreset8().size());
  Scroll(-0.5f);
  Shot("home-offline-top");

  Fingers().Tap(InView().front()->GetNode());
  TapText("Play");
  // A preset must also be playable offline, not just visible.
  EXPECT_TRUE(ScriptedPlayer{Host()}.Place(1));
}

TEST_F(HomeList, PagesToTheEndOfNewUnderThePinnedChips) {
  AwaitHome();
  // Sets, because drags overlap and the same tile is seen more than once.
  std::set<std::string> pictures;
  std::set<std::string> collections;
  const float chipsY = AwaitNode("Chips/Expand").Position().y;
  // The limit on drags ends the test if the closing text never comes.
  for (int drags = 0; drags < 200 && !FindText("You've seen them all"); ++drags) {
    for (const auto* tile : InView()) {
      pictures.insert(tile->ItemData()->PictureID());
      // A late picture must not have landed on a tile that has moved on.
      if (!tile->mPicture->GetTexture() ||
          CategoryPictureLocalData::Instance().HasPreSetPic(tile->ItemData()->PictureID()))
        continue;
      EXPECT_EQ(tile->mPicture->GetTexture(),
                TextureService::Instance()->GetTexture(tile->CurrentPictureUrl(), 0, false).Result());
    }
    for (const auto* tile : InView<CollectionsPictureItemComponent>()) collections.insert(tile->mTxtDesc->GetText());
    if (drags == 3) {
      AwaitPictures();
      Shot("home-scrolled");
    }
    Scroll(0.45f);
    ASSERT_FLOAT_EQ(AwaitNode("Chips/Expand").Position().y, chipsY);
  }
  Scroll(0.45f);
  AwaitPictures();
  Shot("home-end");
  // The loop stops as soon as the closing text exists, before reading the tiles then in view, so
  // the last ones are added here.
  for (const auto* tile : InView()) pictures.insert(tile->ItemData()->PictureID());

  EXPECT_GT(pictures.size(), HomeFeed::PageSize);
  // Each picture the list holds has been on screen at some time, and the check before shows that
  // this took more than one page.
  EXPECT_EQ(pictures.size(), Pictures().size());
  EXPECT_TRUE(CategoryPictureCache::Instance().IsTotalData(CategoryPictureCache::NewCategoryId));
  EXPECT_EQ(collections.size(), 5);
}

TEST_F(HomeList, AFailedNextPageIsAskedForAgainOnlyWhenThePlayerScrolls) {
  AwaitHome();
  FailPictureLists();
  for (int drags = 0; drags < 40 && log.Count("Fail: ") == 0; ++drags) Scroll(0.7f);
  // Lets requests already under way reach the server before they are counted. The five idle
  // seconds after that must add none.
  RunFor(2);
  const auto asked = server.Requests(PicturesPath).size();
  RunFor(5);
  EXPECT_EQ(server.Requests(PicturesPath).size(), asked);

  server.ClearFaults();
  // With the server well again, a single scroll is enough to fetch the missing page.
  Scroll(0.3f);
  EXPECT_GT(Pictures().size(), HomeFeed::PageSize);
}

TEST_F(HomeList, DecodingWaitsForAFlingToEnd) {
  AwaitHome();
  Fingers().Fling(ScreenPoint(0.3f, 0.2f), ScreenPoint(0.3f, 0.7f));
  // Only a few frames after the finger has left, so the list is still moving.
  RunFrames(5);
  EXPECT_TRUE(TextureService::Instance()->IsDecodePaused());
  AwaitPictures();
  // The pause has to end by itself, with no further touch.
  EXPECT_TRUE(RunUntil([] { return !TextureService::Instance()->IsDecodePaused(); }));
}

TEST_F(HomeList, ANextPageThatHangsHoldsBackNoPicturesInView) {
  AwaitHome();
  Stall(PicturesPath);
  for (int drags = 0; drags < 40 && !Home().Feed().IsPageLoading(); ++drags) Scroll(0.7f);
  // The loop can also end by running out of drags, and then the rest would prove nothing.
  ASSERT_TRUE(Home().Feed().IsPageLoading());
  AwaitPictures();
  EXPECT_FALSE(TextureService::Instance()->IsDecodePaused());
  // Still loading, so the pictures did arrive while the page hung.
  EXPECT_TRUE(Home().Feed().IsPageLoading());
  server.ClearFaults();
  // Stalling takes two steps to undo: the server's faults, and the host's patience, which goes
  // back to the value in the options.
  Host().SetPatience(options.patience);
}

TEST_F(HomeList, QuickChipChangesOnASlowServerEndOnTheLastOneAndLeaveNoneEmpty) {
  AwaitHome();
  AwaitPictures();
  Stall(PicturesPath);
  TapText("Landscapes");
  RunFor(0.3);
  Shot("home-loading");
  // Chosen while the request for Landscapes still hangs, so both answers arrive after the fault is
  // cleared.
  ChooseInGrid("Flowers");
  server.ClearFaults();
  Host().SetPatience(options.patience);
  ExpectToEndOn("Flowers");

  // Landscapes was left before its answer came. Going back must show its pictures, not an empty
  // category.
  ChooseInGrid("Landscapes");
  ExpectToEndOn("Landscapes");
}

TEST_F(HomeList, ARetryOfNewNeverTakesTheListBackThere) {
  // Set before the main scene, so the first request for New is one that fails and will be tried
  // again.
  FailPictureLists();
  AwaitMainScene();
  RunFor(0.5);
  ChooseInGrid("Collections");
  server.ClearFaults();
  // Time for a retry of New to succeed while Collections is open.
  RunFor(5);
  Shot("home-collections");
  EXPECT_EQ(SelectedChip(), "Collections");
  // Collections use a tile type of their own, so a plain picture tile here would mean the list had
  // gone back.
  EXPECT_TRUE(InView().empty());
  EXPECT_FALSE(InView<CollectionsPictureItemComponent>().empty());
}

TEST_F(HomeList, TheCollectionsChipWaitsForAFetchThatIsUnderWay) {
  Stall("/my_favourite");
  AwaitHome();
  ChooseInGrid("Collections");
  // Nothing is tapped after this: the list has to fill itself when the fetch that was already
  // running completes.
  server.ClearFaults();
  Host().SetPatience(options.patience);
  EXPECT_TRUE(RunUntil([] { return !InView<CollectionsPictureItemComponent>().empty(); }));
}

TEST_F(HomeList, ACategoryThatFailsOrIsEmptySaysSoAndCanBeTriedAgain) {
  AwaitHome();
  // An answer with zero rows is an empty category and logs nothing. Further down, an answer
  // without rows is a failure, which is logged and offers another try.
  Answer(PicturesPath, R"({"code":200,"rows":[],"total":0})");
  ChooseInGrid("Water");
  AwaitText("Nothing here yet");
  Shot("home-empty");

  server.ClearFaults();
  log.Expect("Fail: The answer has no rows");
  Answer(PicturesPath, R"({"code":500})");
  ChooseInGrid("Flowers");
  Shot("home-failed");
  server.ClearFaults();
  TapText("Try again");
  ExpectToEndOn("Flowers");
}

TEST_F(HomeList, APullPastTheTopFetchesOnlyWhatHasNotArrived) {
  // The first page is missing when the pulling starts, so the first pull has something to fetch
  // and the second has not.
  FailPictureLists();
  AwaitHome();
  RunFor(5);
  server.ClearFaults();
  // Leaves the finger down; each caller lifts it.
  const auto pull = [&] {
    Fingers().Press(ScreenPoint(0.3f, 0.8f));
    Fingers().MoveTo(ScreenPoint(0.3f, 0.05f), 0.5f);
  };
  Scroll(-0.4f);
  pull();
  Fingers().Release();
  RunFor(2);
  EXPECT_EQ(Pictures().size(), HomeFeed::PageSize);

  const auto asked = server.Requests(PicturesPath).size();
  pull();
  Fingers().Release();
  RunFor(0.7);
  Shot("home-refreshing");
  // The loading sign shows for a while even though nothing is requested, and must then go away by
  // itself.
  EXPECT_TRUE(FindActive("PageLoading"));
  RunFor(2);
  EXPECT_FALSE(FindActive("PageLoading"));
  EXPECT_NEAR(List().RowStart(0), 0, 1);
  EXPECT_EQ(server.Requests(PicturesPath).size(), asked);
}

TEST_F(HomeList, ReopeningTheGridDuringItsRequestMakesEachChipOnce) {
  log.Allow("");
  // Leaves the cache without categories, so that opening the grid has to ask for them.
  Answer("/category/list", R"({"code":200})");
  AwaitHome();
  EXPECT_FALSE(CategoryPictureCache::Instance().GetCategoryItemListResponse());
  server.ClearFaults();
  Stall("/category/list");
  Tap("Chips/Expand");
  Tap("Close");
  RunFor(0.5);
  // The first opening's request is still hanging, so its answer arrives with the grid opened
  // twice.
  Tap("Chips/Expand");
  server.ClearFaults();
  Host().SetPatience(options.patience);
  RunFor(1);
  Shot("home-grid");

  // A multiset, as a plain set would hide the very duplicates this looks for.
  std::multiset<int> ids;
  for (const auto* chip : AwaitNode("LibraryCategoryGridPopup").GetAllInChildren<HomeCategoryItem>()) {
    ids.insert(chip->GetCategotyID());
  }
  EXPECT_EQ(ids.count(CategoryPictureCache::NewCategoryId), 1);
  TapText("Water");
  ExpectToEndOn("Water");
}

TEST_F(HomeList, TheRecycledGridOfCategoriesSwitchesTheListToo) {
  AwaitHome();
  // The grid sits on a canvas of its own, and the test sets up no link between it and the home
  // list.
  Node& canvas = AddCanvas("Grid", 100);
  canvas.AddChild("View", [](Node& node) {
    auto& grid = node.Stretch().Add<RecycledGrid>(RecycledGridOptions{.columns = 3, .cellHeight = ChipStripHeight});
    grid.AddTemplate({"ItemPrefab", BuildCategoryChip});
    node.Add<LibraryCategoryGridView>().mLoopGridView = grid;
  });
  TapText("Animals");
  // Taken away before looking, so that only the home list is left to read.
  canvas.Destroy();
  AwaitPictures();
  EXPECT_THAT(CategoriesInView(), Each("Animals"));
}

TEST_F(HomeList, TilesFillTheWidthInTwoColumnsAndInThreeOnATablet) {
  struct Device {
    Vec2Int size;
    float dpi;
    int columns;
  };
  for (const auto& [size, dpi, columns] :
       {Device{{1080, 1920}, 420, 2}, {{1080, 2400}, 420, 2}, {{1600, 2560}, 260, 3}}) {
    options.size = size;
    options.dpi = dpi;
    // The new size and density apply from the relaunch on.
    Relaunch();
    AwaitHome();
    Scroll(-0.3f);
    AwaitPictures();
    Shot(fmt::format("home-{}x{}", size.x, size.y));

    const auto tiles = InView();
    EXPECT_EQ(tiles[0]->GetNode().Parent()->ChildCount(), columns);
    // The first tile's left edge mirrors the right edge of the last in its row, so the margins are
    // equal.
    EXPECT_NEAR(tiles[0]->GetNode().WorldRect().x, -tiles[columns - 1]->GetNode().WorldRect().XMax(), 0.01);
  }
}

// Rows put away in the list's pool while the window was wide come back at the width it has now.
TEST_F(HomeList, RowsFollowAWindowTurnedOnItsSideAndBack) {
  AwaitHome();
  AwaitPictures();
  Host().Resize({2000, 1100});
  RunFor(1);
  // Scrolling while wide makes the list put rows away at the wide size.
  for (int scroll = 0; scroll < 3; ++scroll) Scroll(0.5f);
  Host().Resize({1080, 1920});
  RunFor(1);
  std::size_t seen = 0;
  for (int scroll = 0; scroll < 6; ++scroll) {
    // Three scrolls towards the top and three back, so rows return from the pool in both
    // directions.
    Scroll(scroll < 3 ? -0.4f : 0.4f);
    const auto tiles = InView();
    seen += tiles.size();
    for (const auto* tile : tiles) {
      const Rect rect = tile->GetNode().WorldRect();
      EXPECT_NEAR(rect.width, tiles[0]->GetNode().WorldRect().width, 0.01) << "scroll " << scroll;
      EXPECT_LE(rect.XMax(), Screen::WorldRect().XMax() + 0.01) << "scroll " << scroll;
    }
  }
  // The checks above pass when no tile is in view, so at least one must have been seen.
  EXPECT_GT(seen, 0u);
}

// The banner, put away with its tab while the window turned, comes back with pages as wide as it is.
TEST_F(HomeList, TheBannerFollowsAWindowThatTurnedWhileAnotherTabWasOpen) {
  AwaitHome();
  Scroll(-0.5f);
  const auto expectPagesToFit = [](const char* when) {
    const auto banners = WithinReach<LibraryPageView>(Home().GetNode());
    // A failed ASSERT leaves only this lambda, and the loop below still goes on to the next size.
    ASSERT_EQ(banners.size(), 1u) << when;
    const Node& banner = banners[0]->GetNode();
    const auto pages = WithinReach<ListItem>(banner);
    ASSERT_FALSE(pages.empty()) << when;
    for (const auto* page : pages) EXPECT_NEAR(page->GetNode().Size().x, banner.Size().x, 0.01) << when;
    EXPECT_NEAR(banner.Size().y, BannerHeight(banner.Size().x), 0.01) << when;
  };
  for (const Vec2Int& size : {Vec2Int{2000, 1100}, Vec2Int{1080, 1920}}) {
    // Home has to be left before the resize, so that the banner is out of use while the window
    // turns.
    TapText("Daily");
    RunFor(1);
    Host().Resize(size);
    RunFor(1);
    TapText("Home");
    RunFor(1);
    expectPagesToFit(size.x > size.y ? "wide" : "tall");
  }
}

}  // namespace
}  // namespace tesselko
