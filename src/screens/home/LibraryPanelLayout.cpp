/*
 * Lays out the home tab: the list below a header, and the continue card in the bottom right
 * corner. BuildLibraryPanel adds the panel component first, because the header connects its
 * settings button to it, and then stores the handles to the list and the card that the panel uses
 * at run time.
 */
#include "framework/kit/Kit.h"
#include "framework/menu/OverlayTemplates.h"
#include "screens/home/GemGroupItem.h"
#include "screens/home/LastProgress.h"
#include "screens/home/LibraryPanel.h"
#include "screens/home/chips/LibraryCategoryGridPopup.h"
#include "screens/home/list/HomeTreeScrollView.h"

namespace tesselko {
namespace {

constexpr float SettingsButtonSize = 88;
constexpr Vec2 ContinueCardSize{560, 200};

void BuildHeader(LibraryPanel& panel, Node& page) {
  Node& bar = Kit::Group(page, "Header", At::TopBand(Theme::HeaderHeight));
  Kit::Art(bar, "Logo", At::Left({76, 76}, Theme::Margin), "common/piece", Theme::Accent);
  // The title starts 16 past the logo, which is 76 wide.
  Kit::Label(bar, "Title", At::Left({460, Theme::HeaderHeight}, Theme::Margin + 92), "Tesselko",
             Theme::Title.Left().OneLine());

  Node& counter = bar.AddChild("StarCounter", BuildStarCounter);
  // Counted from the right edge: the margin, the settings button, a gap, then the counter.
  At::Right(StarCounterSize, Theme::Margin + SettingsButtonSize + Theme::Gap).ApplyTo(counter);
  Kit::IconButton(bar, "Settings", At::Right(Vec2{SettingsButtonSize}, Theme::Margin), "settings")
      .onClick.Connect(panel, &LibraryPanel::OpenSettings);
}

void BuildContinueCard(Node& node) {
  constexpr float Inset = 20;
  // The card's height less an inset above and below: 200 - 40 = 160.
  constexpr float CoverSize = ContinueCardSize.y - 2 * Inset;
  // The cover with an inset on both sides, and 8 more: 160 + 40 + 8 = 208.
  constexpr float TextLeft = CoverSize + 2 * Inset + 8;
  constexpr float PlaySize = 84;

  // Far enough from the edge that the mirrored position hides its shadow too.
  At::BottomRight(ContinueCardSize, {Theme::Margin, 56}).ApplyTo(node);
  auto& card = node.Add<LastProgress>();
  Kit::Shadow(node, At::Fill(), Theme::PopupRadius, Color::Black().WithAlpha(0.3f));
  Kit::Card(node, "Card", At::Fill(), 40);
  card.cover = Kit::Picture(node, "Cover", At::Left(Vec2{CoverSize}, Inset), 24).Picture();
  card.cover->SetAlpha(1);

  // The right inset is 84 + 40 = 124, which leaves the words 560 - 208 - 124 = 228. The play
  // button reaches 112 in from the edge, so 12 stay free between them.
  Node& words = Kit::Group(node, "Words", At::Fill({.left = TextLeft, .right = PlaySize + 2 * Inset}));
  Kit::Label(words, "Title", At::TopBand(60, 36), "Continue"_loc, Theme::Heading.Left().OneLine());
  card.progressText =
      Kit::Label(words, "Percent", At::BottomBand(60, 38), {}, Theme::Number.Left().Tinted(Theme::Accent));

  Node& play = Kit::Pill(node, "Play", At::Right(Vec2{PlaySize}, Inset + 8), Theme::Accent).GetNode();
  Kit::Icon(play, "Icon", At::Center({60, 60}), "play_arrow", Color::White());
  // The card must start hidden and at rest, as LastProgress takes its resting place from here the
  // first time it shows.
  node.SetActive(false);
}

}  // namespace

void BuildLibraryPanel(Node& node) {
  // Registers the builder for the category grid popup along with the tab.
  OverlayTemplates::Register<LibraryCategoryGridPopup>(BuildCategoryGridPopup);

  auto& panel = node.Add<LibraryPanel>();
  panel.isDefault = true;
  Node& page = Kit::TabPage(panel);
  Node& list = Kit::Group(page, "HomeList", At::Fill({.top = Theme::HeaderHeight}));
  BuildHomeList(list);
  // The list's builder must have run by now, for the scroll view is looked up on its node.
  panel.libraryTreeScrollView = list.Get<HomeTreeScrollView>();
  BuildHeader(panel, page);
  panel.lastProgress = page.AddChild("LastProgress", BuildContinueCard).Get<LastProgress>();
}

}  // namespace tesselko
