/*
 * Assembles the main scene: templates for overlays that open on demand, the scene's services, and
 * the tabs with their headers. Overlays are registered before anything else is built, so they are
 * available to whatever the services and tabs open. The order in which tabs are added is
 * significant, because it pairs each screen with its toggle.
 */
#include "app/MainScene.h"

#include "app/TutorialWiring.h"
#include "framework/kit/Canvases.h"
#include "framework/kit/Kit.h"
#include "framework/menu/OverlayTemplates.h"
#include "puzzle/input/InputGestureService.h"
#include "saves/Settings.h"
#include "screens/collections/CollectionDetailPanel.h"
#include "screens/collections/CollectionsPanel.h"
#include "screens/daily/DailyPanel.h"
#include "screens/game/GamePanel.h"
#include "screens/game/chooser/PuzzleChooseDiffcultPanel.h"
#include "screens/home/LibraryPanel.h"
#include "screens/home/MainMenuBar.h"
#include "screens/journey/JourneyAwardPanel.h"
#include "screens/journey/JourneyPanel.h"
#include "screens/journey/JourneyPopup.h"
#include "screens/journey/LoadJourneyGamePopup.h"
#include "screens/my_puzzles/MyPuzzlesPanel.h"
#include "screens/rewards/RewardPopups.h"
#include "screens/settings/SettingsPanel.h"

namespace tesselko {
namespace {

// Screens and popups that are built the first time they are opened.
void RegisterOverlays() {
  OverlayTemplates::Register<PuzzleChooseDiffcultPanel>(BuildPuzzleChooseDiffcultPanel);
  // The game panel needs a lambda because its puzzle is connected to the tutorials as well, and
  // the panel can be fetched from the node only after BuildGamePanel has run.
  OverlayTemplates::Register<GamePanel>([](Node& node) {
    BuildGamePanel(node);
    ReportToTutorials(*node.Get<GamePanel>()->puzzle);
  });
  OverlayTemplates::Register<CollectionDetailPanel>(BuildCollectionDetailPanel);
  OverlayTemplates::Register<SettingsPanel>(BuildSettingsPanel);
  OverlayTemplates::Register<JourneyAwardPanel>(BuildJourneyAwardPanel);
  OverlayTemplates::Register<JourneyPopup>(BuildJourneyPopup);
  OverlayTemplates::Register<LoadJourneyGamePopup>(BuildLoadJourneyGamePopup);
  RegisterRewardPopups();
}

void AddServices(Node& root) {
  Kit::SceneServices(root);
  root.AddChild("InputGestureService").Add<InputGestureService>();
  AddTutorials(root);
}

// A tab and its header are matched by their rank.
void AddTabs(const Kit::MainCanvases& canvases) {
  namespace Names = Settings::InternalAppSettings;
  auto& bar = canvases.tabBar.Add<MainMenuBar>();
  // Adds the screen and its header in one step, which keeps their ranks equal. The header takes
  // the screen's name with Tab appended, so JourneyPanel gets JourneyPanelTab. Adding only one of
  // the two would shift every later pair.
  const auto add = [&](std::string_view name, const Node::Builder& build, const std::string& icon, TextKey label) {
    Kit::SceneOverlay(canvases.tabs, std::string{name}, build);
    const Node& header = Kit::AddTab(canvases.tabBar, std::string{name} + "Tab", icon, label).GetNode();
    bar.tabToggleComponents.emplace_back(header.Get<Toggle>());
  };
  // Home has rank 0, Daily 1, Journey 2, Collections 3 and My Puzzles 4; inserting a tab raises
  // the rank of those after it.
  add(Names::HomePanelMainOverlayName, BuildLibraryPanel, "home", "Home"_loc);
  add(Names::DailyPanelMainOverlayName, BuildDailyPanel, "today", "Daily"_loc);
  add("JourneyPanel", BuildJourneyPanel, "map", "Journey"_loc);
  // Takes the toggle added last, so it must stay directly after the Journey tab; one line further
  // down it would mark Collections.
  MarkJourneyTab(bar.tabToggleComponents.back()->GetNode());
  add(Names::CollectionsPanelGameOverlayName, BuildCollectionsPanel, "collections", "Collections"_loc);
  add(Names::MyPuzzlesPanelMainOverlayName, BuildMyPuzzlesPanel, "extension", "My Puzzles"_loc);
}

}  // namespace

void BuildMainScene(Node& root) {
  RegisterOverlays();
  AddServices(root);
  const Kit::MainCanvases canvases = Kit::BuildMainCanvases(root);
  AddTabs(canvases);
}

}  // namespace tesselko
