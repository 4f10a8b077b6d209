/*
 * Builds the collection page and wires its parts to the panel: the cover, the top row with the
 * back button and star counter, the sheet with the pictures, and the buy button. The panel
 * component is added first because the parts connect their clicks to it. The grid has to exist
 * before the buy button, whose price label is handed to the grid view.
 */
#include "engine/ui/RectMask.h"
#include "framework/controls/ButtonScaleEffect.h"
#include "framework/kit/Kit.h"
#include "screens/collections/CollectionDetailGridView.h"
#include "screens/collections/CollectionDetailPanel.h"
#include "screens/home/GemGroupItem.h"
#include "screens/home/tiles/TileRows.h"

namespace tesselko {
namespace {

// The sheet with the pictures overlaps the cover by its corners.
constexpr float CoverHeight = 440;
// With a radius of 40, for instance, the sheet would start at 400, which leaves the cover visible
// behind its rounded corners.
constexpr float SheetTop = CoverHeight - Theme::PopupRadius;
constexpr float TitleHeight = 140;
constexpr Vec2 BuySize{720, Theme::ButtonHeight};
constexpr float BuyMargin = 56;
constexpr float PriceStarSize = 64;

PictureFrame& Cover(Node& page) {
  PictureFrame& cover = Kit::Picture(page, "Cover", At::TopBand(CoverHeight), 0);
  // The picture keeps its own shape, and shows its middle where it is higher than the band.
  cover.GetNode().Add<RectMask>();
  // Centred in the band. ShowCover later changes only the height, so a taller picture spills over
  // above and below, where the mask cuts it off.
  At::MiddleBand(CoverHeight).ApplyTo(cover.Picture().GetNode());
  return cover;
}

void AddTopRow(Node& page, CollectionDetailPanel& panel) {
  const Kit::HeaderParts header = Kit::Header(page, {});
  // The header's button comes with a sound of its own, replaced here by the panel's back sound.
  header.back.GetNode().Get<ButtonScaleEffect>()->soundName = panel.onBackSfx;
  header.back.onClick.Connect(panel, &CollectionDetailPanel::OnClickBack);

  // The counter's GemGroupItem is kept so that the panel can refresh the number of stars after a
  // purchase.
  Node& counter = header.bar.AddChild("StarCounter", BuildStarCounter);
  At::Right(StarCounterSize, Theme::Margin).ApplyTo(counter);
  panel.gemGroupItem = counter.Get<GemGroupItem>();
}

CollectionDetailGridView& Grid(Node& page) {
  Node& sheet = Kit::Group(page, "Sheet", At::Fill({.top = SheetTop}));
  Kit::Box(sheet, "Face", At::TopBand(TitleHeight), Theme::Page, Theme::PopupRadius);

  // Both the list and its state messages start below the title, which therefore stays visible
  // while pictures load or fail.
  const Placement belowTitle = At::Fill({.top = TitleHeight});
  Node& list = Kit::Group(sheet, "List", belowTitle);
  auto& grid = list.Add<CollectionDetailGridView>();
  grid.mLoopListView = TileRows::AddList(list);
  grid.mTxtTitle = Kit::Label(sheet, "Title", At::TopBand(TitleHeight - Theme::Gap, Theme::Gap, Theme::Margin), {},
                              Theme::Title.OneLine());
  // Ends above the buy button, at its margin plus its height, so that a message or the retry
  // button is not covered by it.
  grid.states = Kit::ListStates(sheet, "States", At::Fill({.bottom = BuyMargin + BuySize.y, .top = TitleHeight}));
  return grid;
}

void AddBuyButton(Node& page, CollectionDetailPanel& panel) {
  Button& buy = Kit::PillButton(page, "Buy", At::Bottom(BuySize, BuyMargin), "Unlock"_loc, Kit::Primary, "lock_open");
  // The star and the price go into the label's own parent, so that they sit inside the button
  // together with its text.
  Node& content = *Kit::LabelOf(buy).GetNode().Parent();
  Kit::Art(content, "Star", At::Center(Vec2{PriceStarSize}), "common/star");
  // Lives in the button but belongs to the grid view, because ShowView fills in the price along
  // with the title.
  panel.mGridView->mTxtCount =
      Kit::Label(content, "Price", At::Center(Vec2{BuySize.y}), {}, Theme::ButtonText.Tinted(Kit::Primary.ink));
  buy.onClick.Connect(panel, &CollectionDetailPanel::OnBuyCollectionClicked);
  panel.btnBuy = buy;
}

}  // namespace

void BuildCollectionDetailPanel(Node& node) {
  auto& panel = node.Add<CollectionDetailPanel>();
  Node& page = Kit::Page(panel);
  panel.mListBG = Cover(page);
  AddTopRow(page, panel);
  // Must precede AddBuyButton, which writes through mGridView.
  panel.mGridView = Grid(page);
  AddBuyButton(page, panel);
}

}  // namespace tesselko
