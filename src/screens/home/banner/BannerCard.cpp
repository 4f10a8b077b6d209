/*
 * Connects a tap on the card's first child to the card's own action or to a callback.
 */
#include "screens/home/banner/BannerCard.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace tesselko {

void BannerCard::Init() {
  GetNode().Child(0).GetOrAdd<Button>().onClick.Connect(*this, [this] {
    // Checked at each tap, since the page may be set after this call.
    if (mItemData) OnPictureClicked();
  });
}

void BannerCard::Init(const Trackable& owner, std::function<void(int)> action) {
  GetNode().Child(0).GetOrAdd<Button>().onClick.Connect(owner, [this, action = std::move(action)] {
    if (mItemData) action(mItemData->mId);
  });
}

}  // namespace tesselko
