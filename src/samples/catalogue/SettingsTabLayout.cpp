/*
 * Builds the settings page as a column of cards, one per switchable option. A row joins a
 * pressable card, an emblem, a title and a drawn switch, and hands the switch's tween to the
 * SettingsOptionWidget on the card. That widget flips the option, while the tween only moves the
 * knob and tints the track. A WidgetRefresher on the tab's node then updates the widgets whenever
 * the tab comes into view.
 */
#include "framework/kit/Kit.h"
#include "framework/tween/ValueTween.h"
#include "samples/catalogue/SettingsOptionWidget.h"
#include "samples/catalogue/SettingsTab.h"
#include "samples/catalogue/WidgetRefresher.h"

namespace tesselko {
namespace {

constexpr float RowHeight = 168;
constexpr float RowPadding = 36;
constexpr float EmblemSize = 96;
constexpr float KnobInset = 7;
constexpr Seconds SwitchTime = 0.16f;

TweenBase& AddSwitch(Node& row) {
  Image& track = Kit::Pill(row, "Switch", At::Right(Kit::SwitchSize, RowPadding), Theme::Accent);
  Node& knob =
      Kit::Card(track.GetNode(), "Knob", At::Center(Vec2{Kit::SwitchSize.y - 2 * KnobInset}), Image::FullyRound);
  auto& tween = track.GetNode().Add<ValueTween>();
  tween.playbackTime = SwitchTime;
  tween.curve = Curve::EaseInOut();
  // The value runs from 0 for on to 1 for off. At 0 the knob sits half the travel to the right of
  // the centre, at 0.5 in the middle, and at 1 half the travel to the left.
  tween.onValue.Connect(track, [&track, &knob](float off) {
    knob.SetAnchoredPosition({(0.5f - off) * (Kit::SwitchSize.x - Kit::SwitchSize.y), 0});
    track.SetColor(Lerp(Theme::Accent, Theme::Muted, off));
  });
  return tween;
}

SettingsOptionWidget& AddRow(Node& page, std::string name, SettingsOptions option, const char* icon, TextKey title) {
  // The children already on the page set the offset, so it is read before the card is added: with
  // two children the next row starts at Theme::Gap + 2 * (168 + Theme::Gap).
  const float top = Theme::Gap + page.ChildCount() * (RowHeight + Theme::Gap);
  Node& row = Kit::Card(page, std::move(name), At::TopBand(RowHeight, top, Theme::Margin));
  Kit::Pressable(row);
  Node& emblem = Kit::Pill(row, "Emblem", At::Left(Vec2{EmblemSize}, RowPadding), Theme::AccentTint).GetNode();
  Kit::Icon(emblem, "Icon", At::Center({52, 52}), icon, Theme::Accent);
  // The left inset comes to 2 * 36 + 96 = 168. The right one leaves room for an info button even
  // in a row that has none, so titles have the same width in all rows.
  const Insets besideTheRest{.left = 2 * RowPadding + EmblemSize,
                             .right = 2 * RowPadding + Kit::SwitchSize.x + Theme::TouchSize};
  Kit::Label(row, "Title", At::Fill(besideTheRest), title, Theme::Body.Left());

  auto& widget = row.Add<SettingsOptionWidget>(option);
  widget.toggleTween = AddSwitch(row);
  return widget;
}

void AddInfoButton(SettingsOptionWidget& widget) {
  const Placement place = At::Right(Vec2{Theme::TouchSize}, RowPadding + Kit::SwitchSize.x + Theme::Gap);
  widget.infoButton = Kit::IconButton(widget.GetNode(), "Info", place, "info", {Color::Clear(), Theme::FaintInk});
}

}  // namespace

void BuildSettingsTab(Node& node) {
  Node& page = Kit::TabPage(node.Add<SettingsTab>());
  AddInfoButton(AddRow(page, "FreeSnap", SettingsOptions::FreeSnap, "push_pin", "Sticky Puzzle"_loc));
  AddInfoButton(AddRow(page, "Rotation", SettingsOptions::Rotation, "rotate_right", "Rotate Puzzle"_loc));
  AddRow(page, "ShufflePieces", SettingsOptions::ShufflePieces, "shuffle", "Shuffle Pieces"_loc);
  // Added after the rows, because it looks for the widgets below this node when it is enabled.
  node.Add<WidgetRefresher>();
}

}  // namespace tesselko
