/*
 * Builds the menu scene that tests of menus and kit controls start from, anew at every launch.
 * Services come first, then the canvases, then the tabs with their buttons, and a few frames run
 * before the test body begins. Tests reach the pages through the stored handles and the menus
 * through the controllers' names.
 */
#pragma once

#include "framework/kit/Canvases.h"
#include "framework/kit/Kit.h"
#include "framework/menu/MenuController.h"
#include "framework/menu/OverlayTemplates.h"
#include "services/StandIns.h"
#include "support/HostTest.h"

namespace tesselko {

// A main scene with its services and four canvases, and three empty tabs.
class MenuSceneTest : public HostTest {
protected:
  struct Tab : TabOverlay {};

  void OnLaunch() override {
    ProvideStandIns(true);
    Scenes::Root().AddChild("Scene", [this](Node& root) {
      Kit::SceneServices(root);
      const auto canvases = Kit::BuildMainCanvases(root);
      for (const auto& [name, icon] : {std::pair{"Home", "home"}, {"Daily", "event"}, {"Mine", "extension"}}) {
        Kit::SceneOverlay(canvases.tabs, std::string{name} + "Tab", [&](Node& node) {
          auto& tab = node.Add<Tab>();
          // Read before the page is stored, so the list is empty for the first tab alone and Home
          // becomes the default.
          tab.isDefault = tabs.empty();
          tabs.emplace_back(Kit::TabPage(tab));
        });
        // Buttons are added in the same order as the pages, so a button and its page share an
        // index.
        Kit::AddTab(canvases.tabBar, name, icon, name);
      }
    });
    RunFrames(3);
  }

  // The pointer is followed unchecked, so the name must be that of a canvas in the scene.
  static MenuController& Controller(std::string_view name) { return *MenuController::GetMenuController(name); }
  static MenuController& Popups() { return Controller("PopupMenuCanvas"); }

  std::vector<Handle<Node>> tabs;
};

}  // namespace tesselko
