#pragma once

#include <string>

#include "framework/controls/TabToggleComponent.h"
#include "framework/kit/Basics.h"
#include "framework/repositories/BuiltInContent.h"

namespace tesselko::Kit {

// Back to front. Ads and developer overlays go above them all.
enum SortingOrder { MainMenuOrder = 0, SubViewOrder = 10, GameplayOrder = 20, PopupOrder = 30 };

// A top-level canvas that fits the screen and takes pointers.
Node& ScreenCanvas(Node& root, std::string name, int sortingOrder);
// The first child of a controller's canvas: what slides when canvases are switched, and where overlays are built.
Node& SlidingContent(MenuController& controller);
// With its controller, the shared close button and the restart question. Gives the parent of its popups.
Node& PopupCanvas(Node& root);
// The DataHandler, AudioService and EffectService that a scene's screens count on.
void SceneServices(Node& root, BuiltInContent content = BuiltInContent::LoadShipped());

// The parents for the overlays that a main scene starts with (see SceneOverlay).
struct MainCanvases {
  // The main menu's safe area above its tab bar.
  Node& tabs;
  // For AddTab.
  Node& tabBar;
  Node& subView;
  Node& gameplay;
  Node& popups;
};
// For a scene's builder: the four canvases, with the main menu active.
MainCanvases BuildMainCanvases(Node& root);

// The bar's next header, which opens the tab of the same rank. The first one starts selected.
TabToggleComponent& AddTab(Node& tabBar, std::string name, const std::string& icon, const Words& words);

}  // namespace tesselko::Kit
