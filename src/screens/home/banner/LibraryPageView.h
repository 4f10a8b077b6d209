#pragma once

#include "engine/ui/lists/ListSnap.h"
#include "engine/ui/lists/RecycledList.h"
#include "screens/home/banner/HomeBannerCategoryItemViewData.h"
#include "screens/home/banner/PageDots.h"

namespace tesselko {

// The banner carousel: the picture of the day, then the featured collections. It turns by itself, and seems endless
// because its list holds the pages many times over.
class LibraryPageView : public Component {
public:
  // Shows the last banner known and asks for today's. Acts once.
  void Init();
  // Asks again, unless a banner has arrived in this run or one is on its way.
  void RefreshDataIfNeeded();

  // 0 is the picture of the day.
  int CurrentPage() const { return snap->NearestRow() % static_cast<int>(pages.size()); }

  // Has the templates "DailyPrefab" and "ItemPrefab".
  Handle<RecycledList> mLoopListView;
  Handle<ListSnap> snap;
  Handle<PageDots> dots;

protected:
  void OnEnable() override;
  void Update() override;
  void OnRectChanged() override;

private:
  Routine GetHomeBannerData(std::string date);
  void ProcessBannerData(const HomeBannerDataResponse& response);
  ListItem* OnGetItemByIndex(int pageIndex);
  void OnEndDrag();
  void OnSnapNearestChanged(int row);
  void FitToWidth();

  // Each once; never empty.
  std::vector<BannerPagePtr> pages{std::make_shared<HomeBannerCategoryItemViewData>()};
  // Over the carousel's whole life.
  int bannerRetryCount = 0;
  Seconds timeOnPage = 0;
  // The width that the pages were last laid out for.
  float pagesWidth = 0;
  TaskHandle request;
};

}  // namespace tesselko
