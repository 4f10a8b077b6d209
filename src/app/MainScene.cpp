#include "app/MainScene.h"

#include "app/TutorialWiring.h"
#include "framework/kit/Canvases.h"
#include "framework/kit/Kit.h"
#include "framework/menu/OverlayTemplates.h"
#include "puzzle/input/InputGestureService.h"
#include "screens/game/GamePanel.h"
#include "screens/game/chooser/PuzzleChooseDiffcultPanel.h"
#include "screens/rewards/RewardPopups.h"

namespace tesselko {
namespace {

// Screens and popups that are built the first time they are opened.
void RegisterOverlays() {
  OverlayTemplates::Register<PuzzleChooseDiffcultPanel>(BuildPuzzleChooseDiffcultPanel);
  OverlayTemplates::Register<GamePanel>([](Node& node) {
    BuildGamePanel(node);
    ReportToTutorials(*node.Get<GamePanel>()->puzzle);
  });
  RegisterRewardPopups();
}

void AddServices(Node& root) {
  Kit::SceneServices(root);
  root.AddChild("InputGestureService").Add<InputGestureService>();
  AddTutorials(root);
}

// A tab and its header are matched by their rank.
void AddTabs([[maybe_unused]] const Kit::MainCanvases& canvases) {}

}  // namespace

void BuildMainScene(Node& root) {
  RegisterOverlays();
  AddServices(root);
  const Kit::MainCanvases canvases = Kit::BuildMainCanvases(root);
  AddTabs(canvases);
}

}  // namespace tesselko
