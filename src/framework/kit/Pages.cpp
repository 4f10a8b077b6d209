/*
 * Turns an overlay's own node into a screen: a stretched background with a CanvasGroup, then a
 * safe area or a slide on top. Page and TabPage share the background step but give back different
 * nodes, the first the safe area inside and the second the overlay's node itself. The headers are
 * separate and go into whatever parent the caller passes.
 */
#include "framework/kit/Pages.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "framework/controls/ButtonScaleEffect.h"
#include "framework/layout/SaveAreaAutoFit.h"
#include "framework/tween/AlphaTween.h"
#include "framework/tween/PositionTween.h"

namespace tesselko::Kit {
namespace {

constexpr float EdgeShadowWidth = 48;

Node& FillWithColor(MenuOverlay& overlay, Color background) {
  Node& node = overlay.GetNode().Stretch();
  node.GetOrAdd<CanvasGroup>();
  node.Add<Image>(background);
  return node;
}

}  // namespace

Node& SafeArea(Node& parent) {
  return Group(parent, "Safe").Add<SaveAreaAutoFit>().GetNode();
}

Node& Page(MenuOverlay& overlay, Color background) {
  Node& node = FillWithColor(overlay, background);
  // Off the screen except during a slide, when it tells this page from the one behind it.
  Node& edge = Group(node, "Edge", {{0, 0}, {0, 1}, {-EdgeShadowWidth, 0}, {}});
  // The mask cuts the blurred shadow to the strip left of the page, so none of it darkens the page
  // itself.
  edge.Add<RectMask>();
  const Insets underThePage{EdgeShadowWidth, -EdgeShadowWidth, -2 * EdgeShadowWidth, -EdgeShadowWidth};
  Box(edge, "Shadow", At::Fill(underThePage), Color::Black().WithAlpha(0.3f)).SetEdgeBlur(2 * EdgeShadowWidth);
  return SafeArea(node);
}

// The canvas has the page's colour behind all its tabs.
Node& TabPage(TabOverlay& tab) {
  Node& node = FillWithColor(tab, Color::Clear());
  auto& slide = node.Add<PositionTween>();
  slide.playbackTime = Theme::SlideTime;
  slide.curve = Curve::EaseInOut();
  return node;
}

void FadeInAndOut(MenuOverlay& overlay, Seconds duration) {
  // Page may already have added the group, so this takes the one that is there.
  overlay.GetNode().GetOrAdd<CanvasGroup>();
  overlay.GetNode().Add<AlphaTween>().playbackTime = duration;
}

HeaderParts Header(Node& parent, const Words& title) {
  Node& bar = Group(parent, "Header", At::TopBand(Theme::HeaderHeight));
  Button& back = IconButton(bar, "Back", At::Left(Vec2{Theme::TouchSize}, Theme::Margin), "arrow_back");
  back.GetNode().Get<ButtonScaleEffect>()->soundName.clear();
  // Both ends keep 32 + 110 + 24 = 166 units free, though only the left has a button, so that the
  // title stays in the middle of the bar.
  const Insets clearOfButtons = Insets::Symmetric(Theme::Margin + Theme::TouchSize + Theme::Gap, 0);
  return {bar, back, Label(bar, "Title", At::Fill(clearOfButtons), title, Theme::Title.OneLine())};
}

Node& TabHeader(Node& parent, const Words& title) {
  Node& bar = Group(parent, "Header", At::TopBand(Theme::HeaderHeight));
  // The right end keeps 32 + 2 * (110 + 24) = 300 units free for two buttons with their gaps.
  const Insets clearOfButtons{.left = Theme::Margin, .right = Theme::Margin + 2 * (Theme::TouchSize + Theme::Gap)};
  Label(bar, "Title", At::Fill(clearOfButtons), title, Theme::Title.Left().OneLine());
  return bar;
}

void SceneOverlay(Node& parent, std::string name, const Node::Builder& build) {
  parent.AddChild(std::move(name), [&](Node& node) {
    build(node);
    // Read after the build, because `build` has to add the MenuOverlay and may set its isDefault.
    node.SetActive(Handle { node.Get<MenuOverlay>() } -> isDefault);
  });
}

}  // namespace tesselko::Kit
