/*
 * Builds the category chips, the strip that holds them in the home list and the popup that shows
 * them all, and gives each component handles to the parts it later drives. Both places use the
 * same chip with a different idle colour. The strip's visible parts hang under a single content
 * node, so they can move to a sticky host together while the row stays behind in the list.
 */
#include "screens/home/chips/ChipLayout.h"

#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayout.h"
#include "framework/controls/ButtonScaleEffect.h"
#include "framework/controls/NestedScrollRect.h"
#include "framework/kit/Kit.h"
#include "screens/home/chips/LibraryCategoryGridPopup.h"
#include "screens/home/chips/MainStickyHeadCategoryList.h"

namespace tesselko {
namespace {

constexpr float PillHeight = 84;
constexpr float ChipGap = 16;
// The strip's end, kept free for the expand button.
constexpr float ExpandRoom = Theme::Margin + PillHeight + ChipGap;
constexpr float GridHeight = 720;

// The idle colour has to differ from what lies behind the chip: Theme::Card over the strip's
// Theme::Page backdrop, and Theme::Page in the popup.
void BuildChip(Node& node, Color idleColor) {
  auto& chip = node.Add<HomeCategoryItem>();
  Kit::HitArea(node, "Hit");
  Kit::Pressable(node);
  node.Get<ButtonScaleEffect>()->enableDragThreshold = true;
  Kit::Pill(node, "Idle", At::MiddleBand(PillHeight), idleColor);
  // Covers the same band as the idle pill. HomeCategoryItem switches only this one on and off, and
  // the idle pill stays beneath.
  chip.mImageSelect = Kit::Pill(node, "Selected", At::MiddleBand(PillHeight), Theme::Accent).GetNode();
  chip.mNameText = Kit::Label(node, "Name", At::MiddleBand(PillHeight, 20), {}, Theme::Number.Sized(38));
}

}  // namespace

void BuildCategoryChip(Node& node) {
  BuildChip(node, Theme::Card);
}

void BuildChipStrip(Node& node) {
  // The height is set on the row itself, so the row keeps its place in the list when its content
  // is moved to another parent.
  node.SetHeight(ChipStripHeight);
  auto& strip = node.Add<MainStickyHeadCategoryList>();
  Node& content = Kit::Group(node, "Chips");
  strip.content = content;
  // Hides the pictures that pass beneath, from the eye and from the finger.
  Kit::Box(content, "Backdrop", At::Fill({.top = -1}), Theme::Page).SetRaycastTarget(true);
  // Stands in for the chips until the strip's SetData hides it.
  strip.placeholder = Kit::Label(content, "Placeholder", At::Fill({.left = Theme::Margin, .right = ExpandRoom}),
                                 "New"_loc, Theme::Heading.Left())
                          .GetNode();

  // Stops short of the expand button, which takes Theme::Margin, the button's 84 and a gap of 16
  // from the right.
  Node& chips = Kit::Group(content, "Strip", At::Fill({.right = ExpandRoom}));
  chips.Add<NestedScrollRect>();
  strip.mLoopListView = chips.Add<RecycledList>(
      AxisX, RecycledListOptions{.padding = {.left = Theme::Margin, .right = Theme::Margin}, .spacing = ChipGap});
  strip.mLoopListView->AddTemplate({"ItemPrefab", BuildCategoryChip});
  // One unit less than ExpandRoom makes the fade overlap the end of the strip, so no gap shows
  // between them.
  Kit::Art(content, "Fade", At::Right({40, ChipStripHeight}, ExpandRoom - 1), "home/strip-end", Theme::Page);

  strip.expendButton = Kit::IconButton(content, "Expand", At::Right(Vec2{PillHeight}, Theme::Margin), "grid_view",
                                       {Theme::Card, Theme::QuietInk});
}

void BuildCategoryGridPopup(Node& node) {
  auto& popup = node.Add<LibraryCategoryGridPopup>();
  popup.mEnableCloseButton = true;
  const Kit::PopupCard card{popup};
  card.AddTitle("Categories"_loc);

  // The grid and the list state share this slot, so loading and failure show where the chips would
  // be.
  Node& slot = card.AddSlot("Categories", GridHeight);
  Node& grid = Kit::Group(slot, "View").Add<ScrollRect>(AxisY).MakeContent();
  grid.Add<GridLayout>(GridLayoutOptions{.cellSize = {0, Theme::TouchSize}, .columns = 2, .spacing = {Theme::Gap, 0}});
  // The content grows with its chips, so a grid taller than GridHeight can be scrolled.
  grid.Add<ContentSizeFitter>(FitAxes::Height);
  popup.itemRoot = grid;
  // No chip is made here; the popup makes them from this template under itemRoot once it has a
  // list.
  popup.chipTemplate = {"Chip", [](Node& chip) { BuildChip(chip, Theme::Page); }};
  popup.listState = Kit::ListStates(slot, "State", At::Fill());
}

}  // namespace tesselko
