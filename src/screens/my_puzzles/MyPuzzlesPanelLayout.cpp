/*
 * Builds the node tree of the player's puzzle history tab and wires it to two components: the
 * panel, which takes the button clicks, and the scroll view, which fills the list.
 * BuildMyPuzzlesPanel runs the helpers above it in the order header, list, segment bar, empty
 * tips. The scroll view must exist before the last two, because they store their toggles and tip
 * nodes in its fields. The tips start hidden, and the scroll view later shows the one that matches
 * the chosen toggle when there are no rows.
 */
#include "engine/ui/controls/ToggleGroup.h"
#include "framework/controls/ButtonScaleEffect.h"
#include "framework/kit/Kit.h"
#include "screens/home/tiles/CustomToggleComponent.h"
#include "screens/home/tiles/TileRows.h"
#include "screens/my_puzzles/MyPuzzlesPanel.h"
#include "screens/my_puzzles/MyPuzzlesScrollView.h"

namespace tesselko {
namespace {

constexpr int SegmentCount = 3;
constexpr float SegmentInset = 8;
constexpr float PressedSegmentScale = 0.95f;
constexpr TextLook SegmentText = Theme::ButtonText.Sized(38);
// The segment bar is TouchSize high and hangs directly under the header, so the list begins half a
// gap below that bar. AddSegments must keep to the same height and offset.
constexpr float ListTop = Theme::HeaderHeight + Theme::TouchSize + Theme::Gap / 2;

constexpr Vec2 TipSize{800, 900};
constexpr Vec2 TipArtSize{420, 340};
constexpr Vec2 TipButtonSize{560, Theme::ButtonHeight};

void AddHeader(Node& page, MyPuzzlesPanel& panel) {
  constexpr Vec2 Size{Theme::TouchSize};
  Node& bar = Kit::TabHeader(page, "My Puzzles"_loc);
  Kit::IconButton(bar, "Settings", At::Right(Size, Theme::Margin), "settings")
      .onClick.Connect(panel, &MyPuzzlesPanel::OnClickedSettingsButton);
  // Shifted by one button width and a gap, so that it stands beside the settings button instead of
  // on it.
  Kit::IconButton(bar, "Album", At::Right(Size, Theme::Margin + Size.x + Theme::Gap), "photo_album")
      .onClick.Connect(panel, &MyPuzzlesPanel::OnAwardPanelBtnClick);
}

// The first one starts chosen.
Toggle& Segment(Node& track, int index, std::string name, const Kit::Words& words) {
  const bool isOn = index == 0;
  const Placement labelPlace = At::Fill(Insets::Symmetric(Theme::Gap, 0));
  Node& node = Kit::HitArea(track, std::move(name), At::Column(index, SegmentCount));
  Toggle& toggle = node.Add<Toggle>(isOn);
  // The first segment creates the group on the track and the later ones find it there, so the
  // three toggles exclude one another.
  toggle.SetGroup(track.GetOrAdd<ToggleGroup>());
  node.Add<ButtonScaleEffect>().pressedScale = PressedSegmentScale;

  auto& looks = node.Add<CustomToggleComponent>();
  looks.objNormal = Kit::Label(node, "Label", labelPlace, words, SegmentText.Tinted(Theme::QuietInk)).GetNode();
  // The chosen look is a card with its own copy of the label in the accent colour. Swapping the
  // two nodes therefore changes text colour and background together.
  looks.objSelect = Kit::Card(node, "Selected", At::Fill(Insets::All(SegmentInset)), Image::FullyRound);
  Kit::Label(*looks.objSelect, "Label", labelPlace, words, SegmentText.Tinted(Theme::Accent));
  // The looks are set by hand to agree with the toggle's starting state: index 0 shows the card, 1
  // and 2 show the quiet label.
  looks.objNormal->SetActive(!isOn);
  looks.objSelect->SetActive(isOn);
  return toggle;
}

void AddSegments(Node& page, MyPuzzlesScrollView& view) {
  const Placement place = At::TopBand(Theme::TouchSize, Theme::HeaderHeight, Theme::Margin);
  Node& track = Kit::Pill(page, "Lists", place, Theme::Muted).GetNode();
  view.progressImageToggle = Segment(track, 0, "InProgress", "In Progress"_loc);
  view.finishImageToggle = Segment(track, 1, "Finished", "Completed"_loc);
  view.collectionToggle = Segment(track, 2, "Unlocked", "Collections"_loc);
}

Node& EmptyTip(Node& parent, std::string name, std::string_view art, const Kit::Words& title, const Kit::Words& text) {
  Node& tip = Kit::Column(parent, std::move(name), At::Center(TipSize), 16);
  Kit::Art(tip, "Illustration", At::Center(TipArtSize), art);
  Kit::Label(tip, "Title", {}, title, Theme::Heading);
  Kit::Label(tip, "Text", {}, text, Theme::QuietBody.Sized(36));
  tip.SetActive(false);
  return tip;
}

// The slot is larger than the button by the margin and the button sits at its bottom, so the extra
// height parts it from the text above.
Button& TipButton(Node& tip, const Kit::Words& words) {
  Node& slot = Kit::Group(tip, "Action", At::Center(TipButtonSize + Theme::Margin));
  return Kit::PillButton(slot, "Go", At::Bottom(TipButtonSize), words);
}

void AddEmptyTips(Node& parent, MyPuzzlesPanel& panel) {
  MyPuzzlesScrollView& view = *panel.scrollView;
  view.objPuzzleEmptyTip = EmptyTip(parent, "NoneInProgress", "my_puzzles/in-progress", "No puzzles in progress"_loc,
                                    "Unfinished puzzles wait for you here."_loc);
  view.objFinishEmptyTip = EmptyTip(parent, "NoneFinished", "my_puzzles/finished", "No completed puzzles"_loc,
                                    "Every puzzle you complete is kept here."_loc);
  view.objCollectionEmptyTip = EmptyTip(parent, "NoneUnlocked", "my_puzzles/collections", "No collections yet"_loc,
                                        "Complete puzzles to earn stars, and unlock collections with them."_loc);

  for (Node* tip : {view.objPuzzleEmptyTip, view.objFinishEmptyTip})
    TipButton(*tip, "Start a puzzle"_loc).onClick.Connect(panel, &MyPuzzlesPanel::OnClickStartPuzzle);
  TipButton(*view.objCollectionEmptyTip, "Get collections"_loc)
      .onClick.Connect(panel, &MyPuzzlesPanel::OnClickGetCollections);
}

}  // namespace

void BuildMyPuzzlesPanel(Node& node) {
  auto& panel = node.Add<MyPuzzlesPanel>();
  Node& page = Kit::TabPage(panel);
  AddHeader(page, panel);

  Node& list = Kit::Group(page, "List", At::Fill({.top = ListTop}));
  panel.scrollView = list.Add<MyPuzzlesScrollView>();
  panel.scrollView->mLoopListView = TileRows::AddList(list);
  AddSegments(page, *panel.scrollView);
  // The tips cover the same area as the list, since they stand in for it while it is empty.
  AddEmptyTips(Kit::Group(page, "Tips", At::Fill({.top = ListTop})), panel);
}

}  // namespace tesselko
