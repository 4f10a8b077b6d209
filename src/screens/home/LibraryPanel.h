#pragma once

#include "engine/ui/lists/RecycledGrid.h"
#include "framework/menu/TabOverlay.h"

namespace tesselko {

class HomeTreeScrollView;
class LastProgress;

// The home tab. Each time it shows, it queues the popups that greet a returning player.
class LibraryPanel : public TabOverlay {
public:
  static constexpr std::string_view DailyRewardShownDateKey = "DailyRewardShownDate";

  // The one on the main-menu canvas; null in a scene without that canvas.
  static LibraryPanel* Find();

  void ShowCategory(int index, int categoryId, const std::string& categoryName);
  // Also brings the category's chip into view.
  void ShowCategoryByExpendPanel(int index, int categoryId, const std::string& categoryName);
  void ShowDailyReward();
  void OpenSettings();
  // A cell provider for a grid of puzzles.
  static ListItem* OnGetItemByIndex(RecycledGrid& gridView, int itemIndex, int row, int column);

  Handle<HomeTreeScrollView> libraryTreeScrollView;
  Handle<LastProgress> lastProgress;

protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  Routine OfferLastProgress();
  Routine Greet();
  void GrantDailyReward();
};

// Fills a node that covers the screen above the tab bar.
void BuildLibraryPanel(Node& node);

}  // namespace tesselko
