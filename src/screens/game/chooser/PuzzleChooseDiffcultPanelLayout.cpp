/*
 * Builds the node tree of the difficulty screen and leaves handles to its parts in the panel. The
 * rows for playing, choosing and the reward have fixed heights and distances from the bottom of
 * the safe area, and the picture takes what remains below the header. The back button gets its
 * action here, while the play, save and share buttons are only created and handed over.
 */
#include "engine/ui/layout/AspectRatioFitter.h"
#include "framework/audio/AudioService.h"
#include "framework/kit/Kit.h"
#include "puzzle/board/PictureButtons.h"
#include "screens/game/chooser/PieceCountStrip.h"
#include "screens/game/chooser/PuzzleChooseDiffcultPanel.h"

namespace tesselko {
namespace {

constexpr float SideMargin = 64;
constexpr float PictureBorder = 14;

// From the bottom of the safe area. The play button stays clear of the banner that comes while the game loads.
constexpr float PlayY = 176;
constexpr float StripY = 500;
constexpr float RewardY = 680;
// The reward pill ends at 680 + 84 = 764, so 48 units stay free below the picture. Raising a row
// further down means raising this too.
constexpr float PictureY = 812;

constexpr Vec2 PlaySize{840, Theme::ButtonHeight};
constexpr Vec2 RewardSize{208, 84};
constexpr float RewardStarInset = 14;
constexpr Vec2 BarSize{760, 28};
constexpr float LoadingLabelHeight = 96;

void BuildPicture(PuzzleChooseDiffcultPanel& panel, Node& safe) {
  Node& room =
      Kit::Group(safe, "PictureGroup", At::Fill({SideMargin, PictureY, SideMargin, Theme::HeaderHeight + Theme::Gap}));
  Node& card = Kit::Card(room, "Card", At::Fill(), Theme::PopupRadius);
  // The fitter sizes the card within the room, so the outer margins belong to the room and the
  // picture follows the card.
  card.Add<AspectRatioFitter>(AspectFit::InsideParent);
  // Taking the border off the radius keeps the picture's corners concentric with the card's.
  panel.imgPuzzlePicture =
      Kit::Picture(card, "Picture", At::Fill(Insets::All(PictureBorder)), Theme::PopupRadius - PictureBorder);

  const PictureButtons buttons = BuildPictureButtons(panel.imgPuzzlePicture->GetNode());
  panel.saveShareGroup = buttons.group;
  panel.savePicBtn = buttons.save;
  panel.sharePicBtn = buttons.share;
}

void BuildChoice(PuzzleChooseDiffcultPanel& panel, Node& safe) {
  panel.objGemContent = Kit::Pill(safe, "Reward", At::Bottom(RewardSize, RewardY), Theme::StarTint).GetNode();
  panel.txtRewardCount = Kit::StarAmount(*panel.objGemContent, "Stars", At::Fill(Insets::All(RewardStarInset)), "");

  Node& strip = Kit::Group(safe, "Strip", At::BottomBand(0, StripY));
  BuildPieceCountStrip(strip);
  panel.strip = strip.Get<PieceCountStrip>();

  panel.btnPlay = Kit::PillButton(safe, "Play", At::Bottom(PlaySize, PlayY), "");
  panel.txtButtonContent = Kit::LabelOf(*panel.btnPlay);

  // The bar lies at the same height as the strip of piece counts, so the two are not meant to be
  // seen together.
  panel.sliderProgress = Kit::Progress(safe, "Loading", At::Bottom(BarSize, StripY));
  Kit::Label(panel.sliderProgress->GetNode(), "Label", At::TopBand(LoadingLabelHeight, BarSize.y), "Loading..."_loc,
             Theme::QuietBody);
}

}  // namespace

void BuildPuzzleChooseDiffcultPanel(Node& node) {
  auto& panel = node.Add<PuzzleChooseDiffcultPanel>();
  Node& safe = Kit::Page(panel);
  Kit::FadeInAndOut(panel);

  Kit::Header(safe, "Choose difficulty"_loc).back.onClick.Connect(panel, [&panel] {
    PlaySfx(panel.onBackSfx);
    panel.BackToMainCanvas();
  });
  BuildPicture(panel, safe);
  BuildChoice(panel, safe);
}

}  // namespace tesselko
