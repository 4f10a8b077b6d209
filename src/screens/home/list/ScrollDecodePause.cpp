/*
 * Holds picture decoding back while a list's content moves or the list is busy, and lets it go on
 * after a short rest. Update compares the content's position with the one from the call before, so
 * its distance threshold holds only when it runs once per frame. Before it lifts the pause it
 * hands TextureService the addresses of the pictures in the shown rows. Reset forgets the position
 * and lifts the pause at once.
 */
#include "screens/home/list/ScrollDecodePause.h"

#include "content/pictures/TextureService.h"
#include "screens/home/tiles/BasePictureItemViewComponent.h"
#include "screens/home/tiles/CollectionsPictureItemComponent.h"

namespace tesselko {
namespace {

constexpr Seconds DecodeResumeDelay = 0.15f;
constexpr float DecodePauseUnitsPerFrame = 0.25f;
constexpr float DecodePauseUnitsPerSecond = 20;
// A busy list that has stopped moving waits no longer than this: a next page that is slow to come must not keep the
// pictures already in view from showing.
constexpr Seconds BusyPauseLimit = 1;

template <class Tile>
void CollectUrls(const Node& row, std::vector<std::string>& urls) {
  for (const Tile* tile : row.GetAllInChildren<Tile>()) {
    std::string url = tile->CurrentPictureUrl();
    // A tile that PictureTileRow hides at the end of the list keeps its old descriptor and so
    // still has an address. The active check keeps such pictures out of the priorities.
    if (tile->IsActiveAndEnabled() && !url.empty()) urls.push_back(std::move(url));
  }
}

void PrioritizeVisibleTextures(const RecycledList& list) {
  std::vector<std::string> urls;
  for (const ListItem* row : list.ShownRows()) {
    CollectUrls<BasePictureItemViewComponent>(row->GetNode(), urls);
    CollectUrls<CollectionsPictureItemComponent>(row->GetNode(), urls);
  }
  if (auto* textures = TextureService::Instance()) textures->PrioritizeTextures(urls);
}

}  // namespace

void ScrollDecodePause::Update(const RecycledList& list, bool busy) {
  const ScrollRect& scroll = list.Scroll();
  const Vec2 position = scroll.Content()->AnchoredPosition();
  // The first call after a Reset has no earlier position, so the distance is 0 and not a jump from
  // the last list's position.
  const float moved = glm::distance(position, lastContentPosition.value_or(position));
  lastContentPosition = position;

  const double now = Time::UnscaledNow();
  if (!busy) {
    busySince.reset();
  } else if (!busySince) {
    busySince = now;
  }
  // busySince stays at the first busy frame. A list that is busy without a break is thus held for
  // 1 second and then counts as resting, until a frame that is not busy clears the mark.
  const bool isHeldBusy = busySince && now - *busySince < BusyPauseLimit;

  if (isHeldBusy || moved >= DecodePauseUnitsPerFrame || glm::length(scroll.Velocity()) >= DecodePauseUnitsPerSecond) {
    lastScrollMovementTime = now;
    SetTextureDecodePausedForScroll(true);
  } else if (isPaused && now - lastScrollMovementTime >= DecodeResumeDelay) {
    // The order is set before decoding resumes, so that the first pictures decoded are already
    // those in view.
    PrioritizeVisibleTextures(list);
    SetTextureDecodePausedForScroll(false);
  }
}

void ScrollDecodePause::Reset() {
  lastContentPosition.reset();
  busySince.reset();
  SetTextureDecodePausedForScroll(false);
}

void ScrollDecodePause::SetTextureDecodePausedForScroll(bool paused) {
  isPaused = paused;
  if (auto* textures = TextureService::Instance()) textures->SetDecodePaused(paused);
}

}  // namespace tesselko
