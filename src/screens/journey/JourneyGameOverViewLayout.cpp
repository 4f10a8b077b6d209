/*
 * Builds the panel that JourneyGameOverView slides in: a touch mask, a card with a round tick on
 * its top edge, and a column with the text and two buttons. It is left inactive until Show.
 */
#include "framework/kit/Kit.h"
#include "screens/journey/JourneyGameOverView.h"

namespace tesselko {
namespace {

constexpr float PanelHeight = 640;
// Further than any screen is high.
constexpr float MaskReach = 4000;
constexpr float EmblemSize = 150;
// As wide as on a phone, also on a tablet.
constexpr float ColumnWidth = 952;
constexpr Vec2 NextSize{ColumnWidth, Theme::ButtonHeight};
constexpr Vec2 MoreSize{ColumnWidth, Theme::TouchSize};

}  // namespace

void BuildJourneyGameOverView(Node& node) {
  auto& view = At::BottomBand(PanelHeight).ApplyTo(node).Add<JourneyGameOverView>();
  view.mask = Kit::HitArea(node, "Mask", At::Fill({.top = -MaskReach}));
  // The card starts 75 below the panel's top, so half of the 150 high emblem stands above its
  // edge.
  Kit::Card(node, "Card", At::Fill({.bottom = -Theme::SafeAreaBleed, .top = EmblemSize / 2}), Theme::PopupRadius);

  Node& emblem = Kit::Pill(node, "Emblem", At::Top(Vec2{EmblemSize}), Theme::Card).GetNode();
  Node& disc = Kit::Pill(emblem, "Disc", At::Fill(Insets::All(12)), Theme::Done).GetNode();
  Kit::Art(disc, "Tick", At::Center({68, 68}), "journey/tick");

  // Anchored to the middle, x runs from -476 to 476 on any screen. Of the 640 in height, 56 below
  // and 150 above stay free.
  const Placement columnPlace{{0.5f, 0}, {0.5f, 1}, {-ColumnWidth / 2, 56}, {ColumnWidth / 2, -EmblemSize}};
  Node& column = Kit::Column(node, "Column", columnPlace, 20);
  view.discText = Kit::Label(column, "Text", {}, "", Theme::Heading);
  Kit::Group(column, "Pause", At::Center({}));
  view.nextLevelButton = Kit::PillButton(column, "Next", At::Center(NextSize), "", Kit::Primary, "play_arrow");
  // The label is created empty, since LevelTextShow writes the level number into it.
  view.levelText = Kit::LabelOf(*view.nextLevelButton);
  view.moreBtn = Kit::PillButton(column, "Map", At::Center(MoreSize), "Back to map"_loc, Kit::Secondary, "map");
  node.SetActive(false);
}

}  // namespace tesselko
