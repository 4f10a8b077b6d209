#include "screens/home/banner/BannerLayout.h"

#include <algorithm>

#include "engine/core/WallClock.h"
#include "engine/ui/Gradient.h"
#include "framework/controls/NestedScrollRect.h"
#include "framework/kit/Kit.h"
#include "framework/localization/MonthNames.h"
#include "screens/home/banner/LibraryPageCategoryItemView.h"
#include "screens/home/banner/LibraryPageDailyItemView.h"
#include "screens/home/banner/LibraryPageView.h"
#include "screens/home/tiles/TileLayout.h"

namespace tesselko {
namespace {

constexpr float CardAspect = 2.2f;
// A window on its side is far wider than a phone, and the cards would take most of its height.
constexpr float TallestCard = 640;
// Of the daily card's width, the share left of the picture.
constexpr float DateShare = 0.38f;
constexpr float PictureInset = 14;
constexpr Vec2 DotSize{24, 12};

void AddDate(LibraryPageDailyItemView& view, Node& card) {
  const Placement side{{0, 0}, {DateShare, 1}, {Theme::Gap, 0}, {-Theme::Gap, 0}};
  Node& column = Kit::Group(card, "Date", side);
  const TextLook white = Theme::Heading.Tinted(Color::White()).OneLine();
  Kit::Label(column, "Title", At::MiddleBand(60).Moved({0, 148}), "Daily Puzzle"_loc, white.Sized(44));

  // A leaf of a tear-off calendar. It shows today until a picture brings its own date, so that a card that has yet
  // to hear from the server still reads as today's.
  const DateTime today = WallClock::LocalNow();
  Node& leaf = Kit::Card(column, "Leaf", At::Center({250, 256}, {0, -36}), 32);
  Kit::Art(leaf, "Head", At::TopBand(84), "home/calendar-head");
  view.mMonthText =
      Kit::Label(leaf, "Month", At::TopBand(70, 12, 16), LocalizedMonthName(today.month), white.Sized(40));
  view.mDayText =
      Kit::Label(leaf, "Day", At::Fill({.bottom = 8, .top = 84}), std::to_string(today.day), Theme::Number.Sized(132));
}

void BuildCollectionPage(Node& node) {
  auto& view = node.Add<LibraryPageCategoryItemView>();
  const CoverParts cover = AddCollectionCover(node);
  view.mImageSelect = cover.picture;
  view.mNameText = cover.name;
  Node& tag = Kit::Pill(cover.card, "Type", At::TopLeft({250, 64}, Vec2{28}), Theme::Card.WithAlpha(0.94f)).GetNode();
  view.mTypeText = Kit::Label(tag, "Label", At::Fill(Insets::Symmetric(20, 0)), {}, Theme::Number.Sized(34));
}

void BuildDot(Node& dot) {
  dot.SetSize(DotSize);
  Kit::Pill(dot, "DotNormal", At::Fill(), Theme::FaintInk.WithAlpha(0.4f));
  Kit::Pill(dot, "DotSelect", At::Fill(), Theme::Accent);
}

}  // namespace

float BannerHeight(float rowWidth) {
  return std::min((rowWidth - 2 * Theme::Margin) / CardAspect, TallestCard);
}

void BuildDailyCard(Node& node) {
  auto& view = node.Add<LibraryPageDailyItemView>();
  Node& card = Kit::Group(node, "Card", At::Fill(Insets::Symmetric(Theme::Margin, 0)));
  MakePressableCover(card);
  Image& face = Kit::Box(card, "Face", At::Fill(), Color::White(), Theme::TileRadius);
  face.GetNode().Add<Gradient>(Color::Hex(0x58A6FF), Color::Hex(0x2F66EE));
  face.SetRaycastTarget(true);
  AddDate(view, card);

  const Placement right{{DateShare, 0}, {1, 1}, {0, PictureInset}, Vec2{-PictureInset}};
  const PictureFrame& frame = Kit::Picture(card, "Cover", right, Theme::TileRadius - PictureInset / 2);
  frame.Placeholder().Get<Image>()->SetColor(Color::White().WithAlpha(0.16f));
  view.mImageSelect = frame.Picture();
  view.SetItemSelected(false);
}

void BuildBannerCarousel(Node& node) {
  auto& view = node.Add<LibraryPageView>();
  Node& pages = Kit::Group(node, "Pages");
  pages.Add<NestedScrollRect>();
  view.mLoopListView = pages.Add<RecycledList>(AxisX);
  view.snap = pages.Add<ListSnap>();
  view.mLoopListView->AddTemplate({"DailyPrefab", BuildDailyCard});
  view.mLoopListView->AddTemplate({"ItemPrefab", BuildCollectionPage});

  // They hang into the gap below the row.
  view.dots = Kit::Row(node, "Dots", At::BottomBand(DotSize.y, 2 - Theme::Gap), 10).Add<PageDots>();
  view.dots->mDotTemplate = {"dot", BuildDot};
  node.SetHeight(BannerHeight(node.Size().x));
}

}  // namespace tesselko
