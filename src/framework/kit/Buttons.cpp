/*
 * Builds buttons and switches from the basic pieces and makes them respond to touch. RoundedButton
 * lays a face over an optional shadow and hands the node to Pressable, which sets up the hit area,
 * the press effect and the Button itself; PillButton and IconButton then put their content on top.
 * Sizes are read from the node as it is built, so it must be placed first.
 */
#include "framework/kit/Buttons.h"

#include "framework/controls/ButtonScaleEffect.h"
#include "framework/kit/SwitchLook.h"

namespace tesselko::Kit {
namespace {

// A wide button that shrank as much as a small one would seem to leap.
constexpr float WidePressedScale = 0.95f;
constexpr float DragThresholdPixels = 20;
// Shares of the button's height.
constexpr float LabelShare = Theme::ButtonText.style.size / Theme::ButtonHeight;
constexpr float PillIconShare = 0.44f;
constexpr float RoundIconShare = 0.52f;
constexpr float EndPaddingShare = 0.3f;
constexpr float IconGapShare = 0.12f;
constexpr float SmallestLabelSize = 34;
constexpr float KnobInset = 7;

// Uses the graphic the node has, as with a switch's track, or adds a clear one. Catching is turned
// on expressly because the kit's boxes are made without it.
void CatchPointers(Node& node) {
  auto* graphic = node.Get<Graphic>();
  if (!graphic) graphic = &node.Add<Image>(Color::Clear());
  graphic->SetRaycastTarget(true);
  // The size of a stretched node is not known until its parent's is.
  if (node.AnchorMin() != node.AnchorMax()) return;
  // Negative padding enlarges the hit area. Were the touch size 120, a node of 88 would get (88 -
  // 120) / 2 = -16 on each side and so catch over 120. Larger nodes are held at zero and never
  // shrink.
  const Vec2 padding = glm::min((node.Size() - Theme::TouchSize) / 2.0f, Vec2{});
  graphic->SetRaycastPadding(Insets::Symmetric(padding.x, padding.y));
}

Button& RoundedButton(Node& parent, std::string name, const Placement& place, const ButtonLook& look) {
  Node& node = Group(parent, std::move(name), place);
  // A clear shadow adds no node at all.
  if (look.shadow.a > 0) Shadow(node, At::Fill(Insets::All(4)), Image::FullyRound, look.shadow);
  Pill(node, "Face", At::Fill(), look.face);
  return Pressable(node);
}

}  // namespace

Button& Pressable(Node& node) {
  CatchPointers(node);
  auto& press = node.Add<ButtonScaleEffect>();
  // A scroll that begins on a button is no click.
  press.enableDragThreshold = true;
  press.dragThreshold = DragThresholdPixels;
  // Read from the present width, so a stretched node that has no size yet keeps the default scale.
  if (node.Size().x > 2 * Theme::TouchSize) press.pressedScale = WidePressedScale;
  return node.Add<Button>();
}

Button& PillButton(Node& parent, std::string name, const Placement& place, const Words& words, const ButtonLook& look,
                   std::string icon) {
  Button& button = RoundedButton(parent, std::move(name), place, look);
  // Capped, so that a button taller than the standard keeps the standard icon and text. On lower
  // ones they shrink in proportion, the text no further than SmallestLabelSize.
  const float height = std::min(button.GetNode().Size().y, Theme::ButtonHeight);
  Node& content =
      Row(button.GetNode(), "Content", At::Fill(Insets::Symmetric(height * EndPaddingShare, 0)), height * IconGapShare);
  if (!icon.empty()) Icon(content, "Icon", At::Center(Vec2{height * PillIconShare}), std::move(icon), look.ink);
  const float size = std::max(height * LabelShare, SmallestLabelSize);
  Label(content, "Label", At::Center(Vec2{height}), words, Theme::ButtonText.Sized(size).Tinted(look.ink));
  return button;
}

Button& VideoButton(Node& parent, std::string name, const Placement& place, const Words& words) {
  return PillButton(parent, std::move(name), place, words, Rewarding, "smart_display");
}

Button& IconButton(Node& parent, std::string name, const Placement& place, std::string icon, const ButtonLook& look) {
  Button& button = RoundedButton(parent, std::move(name), place, look);
  Node& node = button.GetNode();
  Icon(node, "Icon", At::Center(Vec2{node.Size().y * RoundIconShare}), std::move(icon), look.ink);
  return button;
}

// Finds the label by the names PillButton gives its children. Rename "Content" or "Label" there
// and this path must change too.
Text& LabelOf(const Button& button) {
  return *Handle {
    button.GetNode().Find("Content/Label")
  } -> Get<Text>();
}

Toggle& Switch(Node& parent, std::string name, const Placement& place, bool isOn) {
  Image& track = Pill(parent, std::move(name), place, Theme::Muted);
  Node& node = track.GetNode();
  CatchPointers(node);
  // The knob leaves 7 free above and below: in a switch 76 high it is 62 across.
  Node& knob = Card(node, "Knob", At::Center(Vec2{node.Size().y - 2 * KnobInset}), Image::FullyRound);
  auto& toggle = node.Add<Toggle>(isOn);
  node.Add<SwitchLook>(toggle, track, knob);
  return toggle;
}

}  // namespace tesselko::Kit
