#pragma once

#include "engine/ui/lists/RecycledList.h"
#include "screens/home/list/HomeFeed.h"
#include "screens/home/list/ScrollDecodePause.h"

namespace tesselko {

class LibraryPageView;
class MainStickyHeadCategoryList;

// The home tab's list: the banner, the category chips, which stay pinned to its top edge, and the selected category's
// pictures with collections between them. HomeFeed fetches what it shows and HomeRows orders it.
class HomeTreeScrollView : public Component {
public:
  // The row templates that its list must have.
  static constexpr const char* BannerRow = "HomePage";
  static constexpr const char* ChipRow = "HomeStickyHead";
  static constexpr const char* PictureRow = "HomeItemPrefab";
  static constexpr const char* CollectionRow = "CollectionItemPrefab";
  static constexpr const char* PlaceholderRow = "ListLoading";
  static constexpr const char* SpinnerRow = "PageLoading";
  static constexpr const char* EndRow = "EndLogo";

  // 0 until the first load starts.
  int CurrentSelectCategoryID() const { return feed.CategoryId(); }
  const HomeFeed& Feed() const { return feed; }

  void MoveToTop();
  void OnCatagoryItemClicked(int index, int categoryId, const std::string& categoryName);
  // Also selects the category's chip and brings it into view. `index` is that chip's item id.
  void OnExpendPanelSelectCatagory(int index, int categoryId, const std::string& categoryName);
  void OnExpandClicked();

  // Both set the rows for what the feed holds. The first also starts them under the chips if those are pinned.
  void ApplyCategoryPictureList();
  void RefreshCategoryPictureList();
  void HideRefreshIndicator() { feed.HideRefreshIndicator(); }

  Handle<RecycledList> mLoopListView;
  // Lies over the top of the list, and takes the chips.
  Handle<Node> mStickeyHeadItemTopPosition;

protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

private:
  Routine FitInData();
  void RefreshDataOnEnable();
  void OnFeedChanged(HomeFeed::Change change);

  ListItem* OnGetItemByIndex(int index);
  ListItem& GetBannerItem();
  ListItem& GetChipItem();
  ListItem& GetPictureRowItem(int row);
  ListItem& GetCollectionItem(int collection);
  ListItem& GetPlaceholderItem();

  void OnScrollContentPosChanged(Vec2 position);
  void UpdateStickeyHeadPos();
  void CheckPullToRefresh();

  HomeFeed feed;
  // As the list was last told.
  HomeRows rows;
  ScrollDecodePause decodePause;
  Handle<LibraryPageView> homePageViewList;
  Handle<MainStickyHeadCategoryList> mCategoryList;
  bool hasPulled = false;
};

// A HomeTreeScrollView that fills the node.
void BuildHomeList(Node& node);

}  // namespace tesselko
