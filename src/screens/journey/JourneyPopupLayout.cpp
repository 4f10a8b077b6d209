/*
 * Builds the popup's card: a picture that reaches into the padding, a countdown across its lower
 * edge, then title, text and play button. The empty labels are filled by JourneyPopup::Open.
 */
#include "framework/kit/Kit.h"
#include "screens/journey/JourneyPopup.h"

namespace tesselko {
namespace {

constexpr float HeadHeight = 520;
// The picture reaches into the card's padding, to within this of its edge.
constexpr float HeadInset = 20;
constexpr float HeadOverhang = Kit::PopupCard::Padding - HeadInset;
constexpr Vec2 CountdownSize{290, 76};
constexpr float CloseSize = 88;

}  // namespace

void BuildJourneyPopup(Node& node) {
  auto& popup = node.Add<JourneyPopup>();
  const Kit::PopupCard card{popup};

  // The picture starts HeadOverhang above the slot, so that much is taken off. Half the countdown,
  // 38, is added, which puts its centre on the picture's lower edge.
  Node& slot = card.AddSlot("Head", HeadHeight - HeadOverhang + CountdownSize.y / 2);
  popup.imgHead = Kit::Picture(slot, "Picture", At::TopBand(HeadHeight, -HeadOverhang, -HeadOverhang),
                               Theme::PopupRadius - HeadInset);

  Node& countdown = Kit::Card(slot, "Countdown", At::Bottom(CountdownSize), Image::FullyRound);
  Node& row = Kit::Row(countdown, "Row", At::Fill(Insets::Symmetric(20, 0)), 12);
  Kit::Icon(row, "Icon", At::Center({44, 44}), "schedule", Theme::Accent);
  popup.txtTime = Kit::Label(row, "Time", At::Center(CountdownSize), "", Theme::Number.Sized(40));

  popup.txtTitle = card.AddTitle({});
  popup.txtDisc = card.AddText({});
  popup.playBtn = card.AddButton("Play", "Play"_loc);
  // Measured from the slot, this lands the button 20 inside the picture's corner.
  popup.closeBtn =
      Kit::IconButton(slot, "Close", At::TopRight(Vec2{CloseSize}, Vec2{HeadInset - HeadOverhang}), "close");
}

}  // namespace tesselko
