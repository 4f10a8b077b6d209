/*
 * Runs the rating prompt. A tap fills the stars up to the tapped one, and OK reads the rating back
 * from the stars themselves, which are the only record of it. OK without a star shows a toast and
 * leaves the popup open; otherwise it stores the show count and leaves by the same path as the
 * close button.
 */
#include "screens/rewards/FavorablePopup.h"

#include <algorithm>

#include "engine/io/Preferences.h"
#include "framework/localization/Localize.h"
#include "framework/messaging/EventQueueManager.h"
#include "framework/popups/ToastPopup.h"
#include "services/Deployment.h"
#include "services/url/UrlOpener.h"

namespace tesselko {
namespace {

constexpr std::string_view ProductName = "Tesselko";
constexpr int RatedShowCount = 999;
constexpr int StarsForStorePage = 5;

}  // namespace

void FavorablePopup::Awake() {
  PopupMenu::Awake();
  btnOK->onClick.Connect(*this, &FavorablePopup::OnOkClicked);
  closeBtn->onClick.Connect(*this, &FavorablePopup::CloseBtnClick);
  for (int i = 0; i < std::ssize(starItems); ++i)
    starItems[i]->Init(*this, [this](int star) { OnStarItemClicked(star); }, i);
  tital->SetText(Localize("Do you like {0}?", ProductName));
}

void FavorablePopup::Open(AnyOpenData openData) {
  PopupMenu::Open(std::move(openData));
  starFinger->SetActive(true);
  okFinger->SetActive(false);
}

// The rating is the index of the first unselected star, which works because taps fill the row
// without holes. Tapping index 2 selects 0 to 2, so the result is 3; with no star unselected it is
// the full count.
int FavorablePopup::GetCurStars() const {
  const auto unselected = std::ranges::find_if(starItems, [](const auto& star) { return !star->GetIsSelect(); });
  return static_cast<int>(unselected - starItems.begin());
}

void FavorablePopup::OnStarItemClicked(int star) {
  for (int i = 0; i < std::ssize(starItems); ++i) starItems[i]->SetSelect(i <= star);
  starFinger->SetActive(false);
  okFinger->SetActive(true);
}

void FavorablePopup::OnOkClicked() {
  const int stars = GetCurStars();
  if (stars == 0) {
    ShowToast(Localize("Please select the rating"));
    return;
  }
  Preferences::SetInt(ShowCountKey, RatedShowCount);
  if (stars >= StarsForStorePage) OpenStoreReviewPage();
  CloseBtnClick();
}

void FavorablePopup::CloseBtnClick() {
  EventQueueManager::Instence().ProcessNextEvent();
  CloseSelf(true, true);
}

void FavorablePopup::OpenStoreReviewPage() {
  Locate<UrlOpener>().Open("market://details?id=" + Deployment::Current().applicationIdentifier);
}

}  // namespace tesselko
