/*
 * Builds the loading popup's card with picture, level, game type and progress bar, and hands each
 * to LoadJourneyGamePopup, which fills them on opening.
 */
#include "framework/kit/Kit.h"
#include "screens/journey/LoadJourneyGamePopup.h"

namespace tesselko {
namespace {

constexpr float PictureSize = 560;
constexpr Vec2 BarSize{PictureSize, 28};

}  // namespace

void BuildLoadJourneyGamePopup(Node& node) {
  auto& popup = node.Add<LoadJourneyGamePopup>();
  const Kit::PopupCard card{popup};
  popup.picture =
      Kit::Picture(card.AddSlot("Illustration", PictureSize + Theme::Gap), "Picture", At::Top(Vec2{PictureSize}));
  popup.levelText = card.AddTitle({});
  popup.gameTypeText = card.AddText({});
  // The slot's extra height becomes a gap above the bar.
  popup.sliderProgress = Kit::Progress(card.AddSlot("Loading", BarSize.y + Theme::Gap), "Bar", At::Bottom(BarSize));
}

}  // namespace tesselko
