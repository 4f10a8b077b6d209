/*
 * Puts together the canvases that a scene's interface stands on. BuildMainCanvases makes the main
 * menu, the sub view, the gameplay view and the popups, each with its own controller and sorting
 * order, and returns the nodes that callers fill. AddTab then adds headers to the returned tab
 * bar, one call for each tab, from left to right. SceneServices adds the data, effect and audio
 * components on nodes of their own.
 */
#include "framework/kit/Canvases.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "framework/audio/AudioService.h"
#include "framework/controls/ButtonScaleEffect.h"
#include "framework/effects/EffectService.h"
#include "framework/kit/Pages.h"
#include "framework/layout/CanvasAutoFit.h"
#include "framework/menu/GameMenuController.h"
#include "framework/menu/MainMenuController.h"
#include "framework/menu/PopupMenuController.h"
#include "framework/menu/SubViewController.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/RestartGamePopup.h"
#include "framework/repositories/DataHandler.h"
#include "framework/tween/AlphaTween.h"
#include "framework/tween/PositionTween.h"

namespace tesselko::Kit {
namespace {

namespace Names = Settings::InternalAppSettings;

constexpr Vec2 TabHighlightSize{136, 76};
constexpr float TabIconSize = 56;
constexpr float TabTopMargin = 20;
constexpr float TabLabelHeight = 46;
constexpr float TabLabelSize = 30;

// Called twice for each tab, once in quiet colours and once for the selected look. Sharing the
// measures keeps the two exactly on top of each other. The emblem spans 20 to 96 from the top, and
// the label begins 4 below it, at 100.
void AddTabLook(Node& parent, const std::string& icon, const Words& words, Color iconColor, Color textColor) {
  Icon(Group(parent, "Emblem", At::Top(TabHighlightSize, TabTopMargin)), "Icon", At::Center(Vec2{TabIconSize}), icon,
       iconColor);
  Label(parent, "Label", At::TopBand(TabLabelHeight, TabTopMargin + TabHighlightSize.y + 4, 6), words,
        Theme::ButtonText.Sized(TabLabelSize).Tinted(textColor));
}

// Returns the inner "Headers" node and not the bar. AddTab counts the children of what it is given
// to find the first tab, and the shadow and face would spoil that count.
Node& TabBar(Node& safe) {
  Node& bar = Group(safe, "TabBar", At::BottomBand(Theme::TabBarHeight));
  Shadow(bar, At::TopBand(2 * Theme::Margin, 0, -Theme::Margin), 0);
  // Reaches below the safe area, so that the page does not show under the bar. It catches pointers
  // so that a touch between tabs does not land on the page behind.
  Box(bar, "Face", At::Fill({.bottom = -Theme::SafeAreaBleed}), Theme::Card).SetRaycastTarget(true);
  Node& headers = Group(bar, "Headers");
  // The tabs share the width and take the full height, so headers need no size of their own.
  headers.Add<LinearLayout>(AxisX, LinearLayoutOptions{.padding = Insets::Symmetric(Theme::Gap / 2, 0),
                                                       .widths = ChildSize::Fill,
                                                       .heights = ChildSize::Fill});
  headers.Add<ToggleGroup>();
  return headers;
}

}  // namespace

Node& ScreenCanvas(Node& root, std::string name, int sortingOrder) {
  Node& node = root.AddChild(std::move(name));
  node.Add<Canvas>(sortingOrder);
  node.Add<Raycaster>();
  node.Add<CanvasAutoFit>();
  return node;
}

// The controller moves this node and not the canvas. Only the pace of the slide is set here, not
// where it starts or ends.
Node& SlidingContent(MenuController& controller) {
  Node& content = Group(controller.GetNode(), "Content");
  // Puts the content beneath whatever the canvas already holds.
  content.SetAsFirstSibling();
  auto& slide = content.Add<PositionTween>();
  slide.playbackTime = Theme::SlideTime;
  slide.curve = Curve::EaseInOut();
  controller.panelParentTransform = content;
  return content;
}

Node& PopupCanvas(Node& root) {
  Node& canvas = ScreenCanvas(root, Names::PopupMenuControllerName(), PopupOrder);
  auto& controller = canvas.Add<PopupMenuController>();
  Node& popups = Group(canvas, "Popups");
  popups.Add<PopupManager>();
  controller.panelParentTransform = popups;
  // The chooser closes it by name, whether or not it has ever been opened.
  SceneOverlay(popups, TypeName<RestartGamePopup>(), BuildRestartGamePopup);

  const ButtonLook look{Theme::Page, Theme::QuietInk};
  // Added after "Popups" and outside it, so the button lies over every popup and is not one of
  // them.
  controller.closeButton = IconButton(canvas, "Close", At::TopRight({88, 88}, {48, 140}), "close", look);
  Node& close = controller.closeButton->GetNode();
  // The alpha tween needs one group to fade, or the shadow, face and icon would each have to be
  // faded alone.
  close.Add<CanvasGroup>();
  close.Add<AlphaTween>().playbackTime = Theme::FadeTime;
  // Hidden from the start, since no popup is open yet.
  close.SetActive(false);
  return popups;
}

void SceneServices(Node& root, BuiltInContent content) {
  root.AddChild("DataHandler").Add<DataHandler>(std::move(content));
  root.AddChild("EffectService").Add<EffectService>();
  Node& audio = root.AddChild("AudioService");
  audio.Add<AudioSource>();
  audio.Add<AudioService>();
}

MainCanvases BuildMainCanvases(Node& root) {
  auto& mainMenu = ScreenCanvas(root, Names::MainMenuControllerName(), MainMenuOrder).Add<MainMenuController>();
  // Of the controllers built here, this is the only one that is marked active.
  mainMenu.active = true;
  Node& content = SlidingContent(mainMenu);
  // Made before the safe area, so it lies behind it, and on the content itself, so it also fills
  // the margins outside the safe area.
  mainMenu.screenMask = Box(content, "Background", At::Fill(), Theme::Page).GetNode();
  Node& safe = SafeArea(content);
  // Stops where the tab bar begins, so that the bar covers no part of a page.
  Node& tabs = Group(safe, "Tabs", At::Fill({.bottom = Theme::TabBarHeight}));

  // The members of a braced list are evaluated in the order they are written, so the bar is added
  // after the pages and the canvases are made from the main menu up to the popups.
  return {
      .tabs = tabs,
      .tabBar = TabBar(safe),
      .subView =
          SlidingContent(ScreenCanvas(root, Names::SubViewControllerName(), SubViewOrder).Add<SubViewController>()),
      .gameplay = SlidingContent(
          ScreenCanvas(root, Names::GameplayMenuControllerName(), GameplayOrder).Add<GameMenuController>()),
      .popups = PopupCanvas(root),
  };
}

TabToggleComponent& AddTab(Node& tabBar, std::string name, const std::string& icon, const Words& words) {
  // Has to be read before the header is added, or the count would never be zero. The first tab
  // added is the one selected at the start.
  const bool isFirst = tabBar.ChildCount() == 0;
  Node& header = HitArea(tabBar, std::move(name));
  AddTabLook(header, icon, words, Theme::FaintInk, Theme::QuietInk);

  // Opaque, so that it hides the look beneath it.
  Node& selected = Box(header, "Selected", At::Fill(Insets::All(4)), Theme::Card).GetNode();
  // The inset of -4 undoes the 4 of "Selected", which brings this look back to the header's full
  // size and so in line with the quiet one beneath.
  Node& look = Group(selected, "Look", At::Fill(Insets::All(-4)));
  Pill(look, "Highlight", At::Top(TabHighlightSize, TabTopMargin), Theme::AccentTint);
  AddTabLook(look, icon, words, Theme::Accent, Theme::Accent);
  // Must agree with the starting state of the toggle below.
  selected.SetActive(isFirst);

  header.Add<ButtonScaleEffect>();
  // TabBar has already added the group. Toggles that share it are what makes the tabs exclude one
  // another.
  header.Add<Toggle>(isFirst).SetGroup(tabBar.GetOrAdd<ToggleGroup>());
  auto& tab = header.Add<TabToggleComponent>();
  tab.selectObj = selected;
  return tab;
}

}  // namespace tesselko::Kit
