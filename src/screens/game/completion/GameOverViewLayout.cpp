/*
 * Builds the completion panel for normal games: a titled card with a row of recommendation tiles,
 * a button below it and a mask over both. The sizes add up from that of a tile, so changing it
 * resizes the card and the panel.
 */
#include "framework/kit/Kit.h"
#include "screens/game/completion/GameOverView.h"

namespace tesselko {
namespace {

constexpr float TileSize = 304;
constexpr float CardPadding = 28;
constexpr float TitleHeight = 104;
// Each slot brings a gap, which is one too many, so one is taken off. Three slots make 912 of
// tiles, two gaps and 56 of padding.
constexpr Vec2 CardSize{Recommendations::SlotCount * (TileSize + Theme::Gap) - Theme::Gap + 2 * CardPadding,
                        TitleHeight + TileSize + CardPadding};
constexpr Vec2 ButtonSize{640, Theme::ButtonHeight};
constexpr float BottomMargin = 56;
constexpr float PanelHeight = CardSize.y + Theme::Margin + ButtonSize.y + BottomMargin;

RecommendItem& BuildTile(Node& row, int slot) {
  PictureFrame& picture = Kit::Picture(row, fmt::format("Recommendation{}", slot + 1), At::Center(Vec2{TileSize}));
  auto& item = picture.GetNode().Add<RecommendItem>(picture);
  Kit::Pressable(picture.GetNode()).onClick.Connect(item, &RecommendItem::OnPictureClicked);
  return item;
}

}  // namespace

void BuildGameOverView(Node& node) {
  auto& view = At::BottomBand(PanelHeight).ApplyTo(node).Add<GameOverView>();

  Node& card = Kit::Card(node, "Card", At::Top(CardSize), Theme::PopupRadius);
  view.bg = card;
  Kit::Label(card, "Title", At::TopBand(TitleHeight, 0, CardPadding), "You may also like"_loc,
             Theme::Heading.OneLine());
  Node& row = Kit::Row(card, "Tiles", At::BottomBand(TileSize, CardPadding));
  for (int slot = 0; slot < Recommendations::SlotCount; ++slot) view.recommendItems.emplace_back(BuildTile(row, slot));

  view.moreBtn =
      Kit::PillButton(node, "More", At::Bottom(ButtonSize, BottomMargin), "More"_loc, Kit::Primary, "photo_library");
  // Created last, so it lies above the tiles and the button and catches their touches while it is
  // active.
  view.mask = Kit::HitArea(node, "Mask");
  node.SetActive(false);
}

}  // namespace tesselko
