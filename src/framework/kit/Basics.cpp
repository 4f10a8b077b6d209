/*
 * Makes the basic pieces of the interface, most of them by way of Group, which adds a named child
 * and places it. Row and Column mark their node with a Line component, and Group and Label look
 * for that mark on the parent to decide how the new child takes part in the layout. A row or
 * column must therefore exist before its members are made. Pictures and boxes let pointers through
 * unless their maker turns that back on.
 */
#include "framework/kit/Basics.h"

#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/localization/LocalizedText.h"
#include "framework/tween/RotationTween.h"

namespace tesselko::Kit {
namespace {

constexpr float ShadowBlur = 36;
constexpr float ShadowDrop = 8;
constexpr float StarGapShare = 0.18f;
constexpr Seconds SpinnerTurnTime = 0.9f;

// Marks a node made by Row or Column, for the labels that join it.
struct Line : Component {
  explicit Line(Axis direction) : direction(direction) {}
  Axis direction;
};

// Images catch no pointers when made here, so that a picture lying over a control does not block
// it. Card turns the catching back on for its face.
Image& Decoration(Node& parent, std::string name, const Placement& place) {
  auto& image = Group(parent, std::move(name), place).Add<Image>();
  image.SetRaycastTarget(false);
  return image;
}

// A row squeezes only the members that have no width of their own, which is to say the labels.
void KeepWidthInRow(Node& node) {
  const auto* line = node.Parent()->Get<Line>();
  // The width is read once, after the node has been placed. A later change of size does not reach
  // the layout by itself.
  if (line && line->direction == AxisX) node.Add<LayoutElement>().SetPreferredWidth(node.Size().x);
}

}  // namespace

Node& Group(Node& parent, std::string name, const Placement& place) {
  Node& node = place.ApplyTo(parent.AddChild(std::move(name)));
  KeepWidthInRow(node);
  return node;
}

// The clear image draws nothing but gives the raycaster something to hit.
Node& HitArea(Node& parent, std::string name, const Placement& place) {
  return Group(parent, std::move(name), place).Add<Image>(Color::Clear()).GetNode();
}

Image& Box(Node& parent, std::string name, const Placement& place, Color color, float radius) {
  Image& box = Decoration(parent, std::move(name), place);
  box.SetColor(color);
  box.SetCornerRadius(radius);
  return box;
}

Image& Pill(Node& parent, std::string name, const Placement& place, Color color) {
  return Box(parent, std::move(name), place, color, Image::FullyRound);
}

Image& Shadow(Node& parent, const Placement& place, float radius, Color color) {
  Image& shadow = Box(parent, "Shadow", place.Moved({0, -ShadowDrop}), color, radius);
  shadow.SetEdgeBlur(ShadowBlur);
  // A shadow must not take a slot among its siblings. In a row, Group has already added a
  // LayoutElement to keep the width, so that one is reused if it is there.
  shadow.GetNode().GetOrAdd<LayoutElement>().SetIgnored();
  return shadow;
}

Node& Card(Node& parent, std::string name, const Placement& place, float radius, Color color) {
  Node& card = Group(parent, std::move(name), place);
  Shadow(card, At::Fill(), radius);
  Image& face = Box(card, "Face", At::Fill(), color, radius);
  face.SetRaycastTarget(true);
  // The card has no Line mark while it is being built, so the face has no LayoutElement yet and a
  // plain Add will do.
  face.GetNode().Add<LayoutElement>().SetIgnored();
  return card;
}

Image& Art(Node& parent, std::string name, const Placement& place, std::string_view sprite, Color tint) {
  Image& image = Decoration(parent, std::move(name), place);
  image.SetSprite(Sprite::Load(sprite));
  image.SetPreserveAspect(true);
  image.SetColor(tint);
  return image;
}

Text& Icon(Node& parent, std::string name, const Placement& place, std::string icon, Color color) {
  Node& node = Group(parent, std::move(name), place);
  // The glyph's size is the node's height at this moment, so the place must already give a height.
  const TextStyle style{.face = FontFace::Icons, .size = node.Size().y, .wrap = false, .minShrink = 1};
  return node.Add<Text>(std::move(icon), style, color);
}

Text& Label(Node& parent, std::string name, const Placement& place, const Words& words, const TextLook& look) {
  // Passes Group by on purpose: Group would fix the label's width in a row, where it should follow
  // the text.
  Node& node = place.ApplyTo(parent.AddChild(std::move(name)));
  auto& label = node.Add<Text>("", look.style, look.color);
  const auto* line = parent.Get<Line>();
  // In a column the layout sets the width, and the fitter then makes the node as high as the text.
  if (line && line->direction == AxisY) node.Add<ContentSizeFitter>(FitAxes::Height);
  SetWords(label, words);
  return label;
}

// Works for new labels and for changes in both directions. A label that turns from a key to plain
// text keeps its LocalizedText, but disabled, so that it cannot write the old translation over the
// new text. Turning back to a key enables it again.
void SetWords(Text& label, const Words& words) {
  Node& node = label.GetNode();
  auto* localized = node.Get<LocalizedText>();
  if (words.isKey) {
    // Written at once as well, so that a label that has not woken can be measured.
    label.SetText(Localize(words.text));
    if (!localized) localized = &node.Add<LocalizedText>(words.text);
    // Needed for a component that was already there and still holds the former key.
    localized->SetLocalizationKey(words.text);
  } else {
    label.SetText(words.text);
  }
  if (localized) localized->SetEnabled(words.isKey);
}

Node& Row(Node& parent, std::string name, const Placement& place, float spacing, Vec2 alignment) {
  Node& row = Group(parent, std::move(name), place);
  row.Add<Line>(AxisX);
  row.Add<LinearLayout>(
      AxisX, LinearLayoutOptions{.spacing = spacing, .alignment = alignment, .widths = ChildSize::Preferred});
  return row;
}

Node& Column(Node& parent, std::string name, const Placement& place, float spacing, Vec2 alignment) {
  Node& column = Group(parent, std::move(name), place);
  column.Add<Line>(AxisY);
  column.Add<LinearLayout>(AxisY,
                           LinearLayoutOptions{.spacing = spacing, .alignment = alignment, .widths = ChildSize::Fill});
  return column;
}

Text& StarAmount(Node& parent, std::string name, const Placement& place, std::string amount, const TextLook& look) {
  // The row is not made yet, so its height is worked out from the place: the offsets plus the
  // share of the parent between the anchors. Offsets of -30 and 30 on one anchor give 60; anchors
  // 0 and 1 without offsets give the parent's full height.
  const float height =
      place.offsetMax.y - place.offsetMin.y + (place.anchorMax.y - place.anchorMin.y) * parent.Size().y;
  Node& row = Row(parent, std::move(name), place, height * StarGapShare);
  Art(row, "Star", At::Center(Vec2{height}), "common/star");
  // The amount goes in as a plain string, so it is never looked up as a key. Its box is at least
  // as high as the star: for a star of 60 and text of size 40, the larger of 60 and 56 is 60.
  return Label(row, "Amount", At::Center(Vec2{std::max(height, look.style.size * 1.4f)}), std::move(amount), look);
}

Node& Spinner(Node& parent, std::string name, const Placement& place, Color color) {
  Node& node = Art(parent, std::move(name), place, "common/spinner", color).GetNode();
  // One full turn, begun again each time it ends. Since 0 and -360 degrees look alike, the restart
  // cannot be seen.
  auto& turn = node.Add<RotationTween>(Vec3{}, Vec3{0, 0, -360});
  turn.playbackTime = SpinnerTurnTime;
  // Keeps it turning while the game's own time is slowed or stopped.
  turn.unscaledTime = true;
  turn.repeat = RepeatType::ZERO_TO_ONE;
  turn.PlayForward(true);
  return node;
}

}  // namespace tesselko::Kit
