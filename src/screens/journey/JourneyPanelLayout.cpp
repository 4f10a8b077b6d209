/*
 * Builds the node tree of the journey tab and stores the nodes that change later in the fields of
 * JourneyPanel. The map goes in first and the controls, the locked notice and the loading states
 * follow, so that they lie over it. Labels that depend on the journey start empty and get their
 * text when the panel refreshes. The controls and the notice start inactive, so neither shows
 * before there is something to say. A second entry point marks the tab's header with a lock badge.
 */
#include "engine/ui/layout/LayoutElement.h"
#include "framework/kit/Kit.h"
#include "screens/journey/JourneyLock.h"
#include "screens/journey/JourneyMapLayout.h"
#include "screens/journey/JourneyPanel.h"
#include "screens/journey/JourneyPopup.h"

namespace tesselko {
namespace {

constexpr Vec2 TitleSize{560, 108};
constexpr Vec2 CountdownSize{250, 60};
constexpr Vec2 PlaySize{540, 164};
constexpr float PlayMargin = 40;
constexpr float PlayRim = 8;
constexpr float AlbumSize = 148;
constexpr Vec2 NoticeSize{820, 720};
constexpr float SpinnerSize = 144;
constexpr float LockSize = 40;
constexpr Vec2 LockOffset{38, -16};
constexpr Color StrongShadow = Theme::Shadow.WithAlpha(0.28f);

void AddTitle(JourneyPanel& panel, Node& parent) {
  Node& card = Kit::Card(parent, "Title", At::Top(TitleSize, Theme::Margin), Image::FullyRound);
  panel.titleText =
      Kit::Label(card, "Name", At::Fill({.left = 40, .bottom = 8, .right = 40}), "", Theme::Title.Sized(56).OneLine());

  // The offset is 14 - 60 = -46: the pill hangs 46 below the card and overlaps it by 14.
  const Placement below = At::Bottom(CountdownSize, 14 - CountdownSize.y);
  Node& countdown = Kit::Pill(card, "Countdown", below, Color::Hex(0x4D5A9E)).GetNode();
  Node& row = Kit::Row(countdown, "Row", At::Fill(Insets::Symmetric(16, 0)), 10);
  Kit::Icon(row, "Icon", At::Center({36, 36}), "schedule", Color::White());
  panel.timeText =
      Kit::Label(row, "Time", At::Center(CountdownSize), "", Theme::Number.Sized(34).Tinted(Color::White()));
}

// It has a white rim, since the journey chooses both its colour and what lies behind it.
void AddPlayButton(JourneyPanel& panel, Node& parent) {
  Node& node = Kit::Group(parent, "Play", At::Bottom(PlaySize, PlayMargin));
  Kit::Shadow(node, At::Fill(), Image::FullyRound, StrongShadow);
  Kit::Pill(node, "Rim", At::Fill(), Color::White());
  // Inset by the rim of 8 on each side, the face measures 524 by 148. Theme::Accent holds only
  // until a refresh applies the journey's own colour.
  panel.playImage = Kit::Pill(node, "Face", At::Fill(Insets::All(PlayRim)), Theme::Accent);

  const TextLook look = Theme::ButtonText.Tinted(Color::White());
  panel.playButtonText = Kit::Label(node, "Action", At::TopBand(80, 18, 60), "", look.Sized(62));
  panel.levelText = Kit::Label(node, "Level", At::BottomBand(48, 22, 60), "", look.Sized(36));
  // This label shares the face with the two above. RefreshPlayButtonState shows either this one or
  // those two.
  panel.completeText = Kit::Label(node, "Complete", At::Fill(Insets::Symmetric(56, 20)), "The Journey is Complete!"_loc,
                                  Theme::Heading.Sized(44).Tinted(Color::White()));
  panel.playBtn = Kit::Pressable(node);
}

void AddAlbumButton(JourneyPanel& panel, Node& parent) {
  // Centres the album button on the play button's height: 40 + (164 - 148) / 2 = 48 from the
  // bottom, so both centres lie at 122.
  const Vec2 margin{Theme::Margin, PlayMargin + (PlaySize.y - AlbumSize) / 2};
  Node& node = Kit::Group(parent, "Album", At::BottomRight(Vec2{AlbumSize}, margin));
  Kit::Shadow(node, At::Fill(), Image::FullyRound, StrongShadow);
  Kit::Pill(node, "Face", At::Fill(), Color::White());
  Kit::Art(node, "Icon", At::Fill(Insets::All(12)), "journey/album");
  panel.awardPanelBtn = Kit::Pressable(node);
}

void AddLockedNotice(JourneyPanel& panel, Node& page) {
  Node& card = Kit::Card(page, "Locked", At::Center(NoticeSize), Theme::PopupRadius);
  Node& column = Kit::Column(card, "Column", At::Fill(Insets::Symmetric(56, 32)));
  Kit::Art(column, "Illustration", At::Center({520, 360}), "journey/locked");
  Kit::Label(column, "Title", {}, "Complete puzzles to unlock the Journey"_loc, Theme::Heading);
  Text& count = Kit::Label(column, "Count", {}, "{0} more to go"_loc, Theme::Heading.Sized(44).Tinted(Theme::Accent));
  // The panel keeps the localizing component and not the text itself, because the "{0}" still has
  // to be filled in.
  panel.emptyDiscText = count.GetNode().Get<LocalizedText>();
  panel.emptyTips = card;
  card.SetActive(false);
}

// The kit's states are drawn for a plain page, and here they stand on a landscape.
void AddLoadTips(JourneyPanel& panel, Node& page) {
  panel.loadTips = Kit::ListStates(page, "LoadTips", At::Fill());
  Node& states = panel.loadTips->GetNode();
  states.Find("Loading")->SetSize(Vec2{SpinnerSize}).Get<Image>()->SetColor(Color::White());
  // Negative insets let the card reach past the failed state by the margin on each side.
  Node& card = Kit::Card(*states.Find("Failed"), "Card", At::Fill(Insets::All(-Theme::Margin)), Theme::PopupRadius);
  // Without this the state's own layout would place the card like one more item, and the fill
  // above would be lost.
  card.Add<LayoutElement>().SetIgnored();
  card.SetAsFirstSibling();
}

}  // namespace

void BuildJourneyPanel(Node& node) {
  auto& panel = node.Add<JourneyPanel>();
  Node& page = Kit::TabPage(panel);
  // The map is told how much of the bottom the play button takes up: 40 + 164 = 204.
  BuildJourneyMap(panel, page, PlayMargin + PlaySize.y);

  Node& controls = Kit::Group(page, "Controls");
  AddTitle(panel, controls);
  AddPlayButton(panel, controls);
  AddAlbumButton(panel, controls);
  controls.SetActive(false);
  // ClearMap hides this same group again whenever the map is taken down.
  panel.mapControls = controls;

  AddLockedNotice(panel, page);
  AddLoadTips(panel, page);
}

void MarkJourneyTab(Node& header) {
  // JourneyPopup::Awake finds the tab by this name when its toggle is not set.
  header.SetName(JourneyPopup::ToggleName);
  Node& badge = Kit::Pill(header, "Lock", At::Top(Vec2{LockSize}).Moved(LockOffset), Theme::Star).GetNode();
  Kit::Icon(badge, "Icon", At::Center(Vec2{LockSize * 0.62f}), "lock", Color::White());
  header.Add<JourneyLock>(badge);
}

}  // namespace tesselko
