/*
 * Pairs each reward popup's type with the function that builds its node; a popup added to this
 * folder needs a line here before ShowPopup can build it.
 */
#include "screens/rewards/RewardPopups.h"

#include "framework/menu/OverlayTemplates.h"
#include "screens/rewards/FavorablePopup.h"
#include "screens/rewards/GetADPopup.h"
#include "screens/rewards/GetRewardPopup.h"
#include "screens/rewards/RewardAnimPopup.h"

namespace tesselko {

void RegisterRewardPopups() {
  OverlayTemplates::Register<GetRewardPopup>(BuildGetRewardPopup);
  OverlayTemplates::Register<RewardAnimPopup>(BuildRewardAnimPopup);
  OverlayTemplates::Register<GetADPopup>(BuildGetADPopup);
  OverlayTemplates::Register<FavorablePopup>(BuildFavorablePopup);
}

}  // namespace tesselko
