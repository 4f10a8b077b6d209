/*
 * Builds the settings page from top to bottom: header, a card of switches, a card of links and the
 * app's name and version at the foot. SettingRow makes the part that all rows share, and AsSwitch
 * or AsLink then adds the control at its right end. The switches are handed to the panel through
 * its public handles, and the buttons are connected to its methods. Vertical positions are
 * computed from row counts, not measured.
 */
#include "framework/controls/ButtonScaleEffect.h"
#include "framework/controls/VersionCode.h"
#include "framework/kit/Kit.h"
#include "screens/settings/SettingsPanel.h"

namespace tesselko {
namespace {

constexpr float RowHeight = 156;
constexpr float SectionGap = 40;
constexpr float EmblemSize = 88;
constexpr float IconSize = 50;
// Room for the emblem with a margin on each side. The dividers start here too, in line with the
// labels.
constexpr float LabelIndent = Theme::Margin + EmblemSize + Theme::Margin;
constexpr float DividerHeight = 2;
constexpr float PressedRowScale = 0.98f;
// Both counts must match the rows that BuildSettingsPanel adds. They set the card heights, and
// this one also places the links card: 3 rows make 468 units, so a fourth row without a change
// here would run out of its card.
constexpr int SwitchCount = 3;
constexpr int LinkCount = 2;

Node& Section(Node& page, std::string name, float top, int rowCount) {
  return Kit::Card(page, std::move(name), At::TopBand(rowCount * RowHeight, top, Theme::Margin));
}

Node& SettingRow(Node& section, int index, std::string name, std::string icon, const Kit::Words& words) {
  // The first row has the card's edge above it and needs no line. Row 2 and its divider both start
  // at 2 * 156 = 312.
  if (index > 0) {
    Node& line = Kit::Group(section, "Divider", At::TopBand(DividerHeight, index * RowHeight));
    Kit::Box(line, "Line", At::Fill({.left = LabelIndent}), Theme::Muted);
  }
  Node& row = Kit::Group(section, std::move(name), At::TopBand(RowHeight, index * RowHeight));
  Node& emblem = Kit::Pill(row, "Emblem", At::Left(Vec2{EmblemSize}, Theme::Margin), Theme::AccentTint).GetNode();
  Kit::Icon(emblem, "Icon", At::Center(Vec2{IconSize}), std::move(icon), Theme::Accent);
  // The right inset keeps long labels clear of a switch and its margins; link rows use the same
  // inset though their icon is narrower.
  Kit::Label(row, "Label", At::Fill({.left = LabelIndent, .right = Kit::SwitchSize.x + 2 * Theme::Margin}), words,
             Theme::Body.Left());
  return row;
}

Toggle& AsSwitch(Node& row) {
  return Kit::Switch(row, "Switch", At::Right(Kit::SwitchSize, Theme::Margin), true);
}

Button& AsLink(Node& row) {
  Kit::Icon(row, "Leaves", At::Right(Vec2{IconSize}, Theme::Margin), "open_in_new", Theme::FaintInk);
  Button& button = Kit::Pressable(row);
  // A row spans almost the whole page, so a small change is enough: one 1000 units wide loses 20.
  // The effect is fetched without a null check, so Pressable has to come first.
  row.Get<ButtonScaleEffect>()->pressedScale = PressedRowScale;
  return button;
}

}  // namespace

void BuildSettingsPanel(Node& node) {
  auto& panel = node.Add<SettingsPanel>();
  Node& page = Kit::Page(panel);
  Button& back = Kit::Header(page, "Settings"_loc).back;
  back.GetNode().Get<ButtonScaleEffect>()->soundName = panel.onBackSfx;
  back.onClick.Connect(panel, &SettingsPanel::OnClickBack);

  constexpr float SwitchesTop = Theme::HeaderHeight + Theme::Gap;
  Node& switches = Section(page, "Switches", SwitchesTop, SwitchCount);
  // SettingsPanel::Awake uses this handle and the next without a null check, so both must be set
  // before it runs. The state given by AsSwitch is just a start value, which Awake replaces.
  panel.toggleMusic = AsSwitch(SettingRow(switches, 0, "Sound", "volume_up", "Sound"_loc));
  panel.toggleVibration = AsSwitch(SettingRow(switches, 1, "Vibration", "vibration", "Vibration"_loc));
  panel.toggleDoubleRow = AsSwitch(SettingRow(switches, 2, "DoubleRow", "view_module", "Two-row piece tray"_loc));

  // The second card starts 468 + 40 = 508 units below the top of the first.
  Node& links = Section(page, "Links", SwitchesTop + SwitchCount * RowHeight + SectionGap, LinkCount);
  AsLink(SettingRow(links, 0, "Privacy", "privacy_tip", "Privacy Policy"_loc))
      .onClick.Connect(panel, &SettingsPanel::OnPrivacyClicked);
  AsLink(SettingRow(links, 1, "Terms", "description", "Terms of Service"_loc))
      .onClick.Connect(panel, &SettingsPanel::OnUserTermsCLicked);

  Node& about = Kit::Column(page, "About", At::BottomBand(240, 2 * Theme::Margin), 4);
  Kit::Art(about, "Piece", At::Center({96, 96}), "common/piece", Theme::FaintInk.WithAlpha(0.5f));
  Kit::Label(about, "Name", {}, "Tesselko", Theme::Heading.Sized(40).Tinted(Theme::QuietInk));
  Kit::Label(about, "Version", {}, {}, Theme::Caption).GetNode().Add<VersionCode>();
}

}  // namespace tesselko
