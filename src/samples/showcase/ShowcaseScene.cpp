/*
 * Builds a title, a grid of toggle chips and a stage below them, all driven by the table of pages.
 * Turning a chip on clears the stage and builds that chip's page on it. No page is built along
 * with the scene: FirstChoice later switches on the first chip, which takes the same path as a
 * press.
 */
#include "samples/showcase/ShowcaseScene.h"

#include "content/pictures/TextureService.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/controls/ButtonScaleEffect.h"
#include "framework/controls/NewLabelToggleComponent.h"
#include "framework/kit/Canvases.h"
#include "framework/kit/Kit.h"
#include "samples/showcase/ShowcasePages.h"

namespace tesselko {
namespace {

struct Page {
  const char* name;
  void (*build)(Node&);
};

// The order here is the order of the chips, and the first entry is the page shown at the start.
constexpr Page Pages[] = {
    {"List", Showcase::BuildListPage},
    {"Tree", Showcase::BuildTreePage},
    {"Text", Showcase::BuildTextPage},
    {"Language", Showcase::BuildLanguagePage},
    {"Popup", Showcase::BuildPopupPage},
    {"Video", Showcase::BuildVideoPage},
    {"Backdrops", Showcase::BuildBackgroundsPage},
    {"Sprites", Showcase::BuildSpriteSheetPage},
    {"Select", Showcase::BuildSelectDemoPage},
    {"Effects", Showcase::BuildEffectsPage},
    {"Regions", Showcase::BuildRegionPage},
};

constexpr int ChipTextUnits = 36;

// Waits for its first frame to choose the first page, so that the chips are awake to show it.
class FirstChoice : public Component {
protected:
  void Start() override { GetNode().GetInChildren<Toggle>()->SetIsOn(true); }
};

Toggle& AddChip(Node& chips, const char* name) {
  Node& chip = Kit::HitArea(chips, name);
  // The pill is inset from the hit area, so a press just outside the visible face still counts.
  const Placement pill = At::Fill(Insets::Symmetric(0, 10));
  Kit::Pill(chip, "Face", pill, Theme::Card);
  auto& toggle = chip.Add<Toggle>();
  // The first chip creates the group on the shared parent and later chips find it there.
  toggle.SetGroup(chips.GetOrAdd<ToggleGroup>());
  // Added after the face so that it covers it, and before the label so that the name stays on top.
  toggle.SetCheckmark(Kit::Pill(chip, "Chosen", pill, Theme::Accent).GetNode());
  chip.Add<ButtonScaleEffect>();

  auto& label = chip.Add<NewLabelToggleComponent>();
  label.normalSize = label.selectSize = ChipTextUnits;
  label.objNormalLable = Kit::Label(chip, "Label", At::Fill(Insets::Symmetric(16, 0)), name,
                                    Theme::ButtonText.Sized(ChipTextUnits).Tinted(Theme::QuietInk));
  return toggle;
}

void ShowPage(Node& stage, const Page& page) {
  for (Node* previous : stage.Children()) previous->Destroy();
  // The page's name also names its node: "List" becomes "ListPage".
  stage.AddChild(std::string{page.name} + "Page", [&](Node& node) { page.build(node.Stretch()); });
}

}  // namespace

void BuildShowcaseScene(Node& root) {
  Kit::SceneServices(root);
  // The region page takes its picture from TextureService::Instance(). At the root, the service
  // outlasts every change of page.
  root.AddChild("TextureService").Add<TextureService>();

  Node& canvas = Kit::ScreenCanvas(root, "Showcase", Kit::MainMenuOrder);
  Kit::Box(canvas, "Background", At::Fill(), Theme::Page);
  Node& column = Kit::SafeArea(canvas);
  column.Add<LinearLayout>(AxisY, LinearLayoutOptions{.widths = ChildSize::Fill, .heights = ChildSize::Preferred});
  Kit::Label(column, "Title", At::Fill(), "Showcase", Theme::Title)
      .GetNode()
      .Add<LayoutElement>()
      .SetPreferredHeight(140);

  Node& chips = Kit::Group(column, "Chips");
  chips.Add<GridLayout>(GridLayoutOptions{.cellSize = {0, Theme::TouchSize},
                                          .columns = 4,
                                          .spacing = {16, 0},
                                          .padding = {Theme::Margin, Theme::Gap, Theme::Margin, 0}});
  chips.Add<FirstChoice>();
  Node& stage = Kit::Group(column, "Stage");
  stage.Add<LayoutElement>().SetFlex(1);

  for (const Page& page : Pages) {
    // The captured page is an entry of the static table, so the reference stays valid after the
    // loop.
    AddChip(chips, page.name).onValueChanged.Connect(stage, [&stage, &page](bool isOn) {
      if (isOn) ShowPage(stage, page);
    });
  }
  // Comes once all chips are in, since their rows decide what height is left to the stage: 11
  // chips in 4 columns take three rows.
  Layout::Rebuild(column);
}

}  // namespace tesselko
