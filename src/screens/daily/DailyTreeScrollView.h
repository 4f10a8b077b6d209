#pragma once

#include <optional>

#include "engine/ui/lists/RecycledList.h"
#include "engine/ui/lists/TreeRows.h"
#include "framework/kit/ListStateView.h"
#include "screens/daily/DailyCalendar.h"
#include "screens/daily/TreeViewItemHead.h"
#include "screens/home/banner/HomeBannerCategoryItemViewData.h"

namespace tesselko {

// The list of the daily tab: a card with today's picture, then the earlier ones under month headers that fold. It
// shows its disk cache at once and asks the server until one answer has come in this run.
class DailyTreeScrollView : public Component {
public:
  // The names of its own row templates.
  static constexpr const char* HeadCardRow = "DaliyHead";
  static constexpr const char* MonthRow = "StickyHead";

  // Counts the finished pictures again. The reading position and the folds stay.
  void RefreshProgress();
  void ReTryGetList();
  // Folds or unfolds a month, leaving its header where it is on screen.
  void OnExpandClicked(int monthIndex);

  Handle<RecycledList> mLoopListView;
  // Rests at the anchored position (0, 0), against the list's top.
  Handle<TreeViewItemHead> mStickeyHeadItem;
  Handle<ListStateView> states;

protected:
  void Start() override;

private:
  // The row at the top of the view, in terms that hold across a change of the data.
  struct ReadingPosition {
    // None on the head card.
    std::optional<int> monthKey;
    // Of the row's first picture; none on a header.
    std::optional<int> day;
    float distance = 0;
  };

  Routine GetDailyDataWithCache();
  void RefreshViewData(DailyCalendar fresh);
  std::optional<ReadingPosition> FindReadingPosition() const;
  void ReturnTo(const ReadingPosition& position);

  ListItem* OnGetItemByIndex(int index);
  ListItem* NewHeadCard();
  ListItem* NewMonthHeader(int monthIndex);
  void InitHeader(TreeViewItemHead& header);
  void UpdateStickeyHeadPos(bool refreshContent);

  DailyCalendar calendar;
  TreeRows mTreeItemCountMgr;
  // Null, and there is no head card, while the calendar has nothing for today.
  BannerPagePtr todayDailyItemviewData;
  // The head card has yet to be filled from the present calendar.
  bool isRefreshDaliyData = false;
};

}  // namespace tesselko
