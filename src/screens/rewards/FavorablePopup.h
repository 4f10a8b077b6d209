#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/popups/PopupMenu.h"
#include "screens/rewards/FavorableStarItem.h"

namespace tesselko {

// Asks for a rating of one to five stars; five lead to the store. Any rating ends the asking for good. However it
// closes, the popup queue goes on.
class FavorablePopup : public PopupMenu {
public:
  // The preference that counts its showings. A rating puts it beyond every limit.
  static constexpr std::string_view ShowCountKey = "FavorablePopupShowCount";

  void Open(AnyOpenData openData) override;
  int GetCurStars() const;

  // From the first star on.
  std::vector<Handle<FavorableStarItem>> starItems;
  Handle<Button> closeBtn;
  Handle<Button> btnOK;
  Handle<Node> starFinger;
  Handle<Node> okFinger;
  Handle<Text> tital;

protected:
  void Awake() override;

private:
  void OnStarItemClicked(int star);
  void OnOkClicked();
  void CloseBtnClick();
  static void OpenStoreReviewPage();
};

void BuildFavorablePopup(Node& node);

}  // namespace tesselko
