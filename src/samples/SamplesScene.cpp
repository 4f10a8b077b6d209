/*
 * Builds the whole node tree of a small game under one root. BuildSamplesScene turns the preset
 * pictures into a single category and passes it to BuildSampleGame, which puts the categories into
 * the shipped content, hands that to the services and then builds the catalogue and gameplay
 * canvases. The catalogue is a header, a strip of tab headers and the tabs themselves, with the
 * category overlay beside them.
 */
#include "samples/SamplesScene.h"

#include "content/catalogue/CategoryPictureLocalData.h"
#include "content/pictures/TextureService.h"
#include "cutter/CutCatalogue.h"
#include "framework/kit/Canvases.h"
#include "framework/kit/Kit.h"
#include "framework/menu/MainMenuController.h"
#include "framework/menu/TabButtonBg.h"
#include "framework/tween/ColorTween.h"
#include "puzzle/input/InputGestureService.h"
#include "samples/CanvasSlide.h"
#include "samples/catalogue/CategoriesTab.h"
#include "samples/catalogue/CategoryOverlay.h"
#include "samples/catalogue/HomeTab.h"
#include "samples/catalogue/SettingsTab.h"
#include "samples/gameplay/GameplayMenuController.h"

namespace tesselko {
namespace {

// Saves are filed by id, and the game files these same pictures under their bare codes.
constexpr const char* IdPrefix = "sample-";
// The first cuts of the catalogue, up to this many, are offered for each picture.
constexpr int OptionCount = 3;

constexpr int TabCount = 3;
constexpr float TabStripHeight = 128;
constexpr float TabStripPadding = 9;
constexpr Seconds TabHeaderTime = 0.2f;

// Ids and seeds are the same at every launch, so that a saved game finds its puzzle and its cut again.
CategoryObject PresetCategory(TextureService& textures) {
  // The pictures share these option objects: copying the vector into a puzzle copies only the
  // pointers.
  std::vector<PuzzleSettingsPtr> options;
  for (PuzzleSettings& settings : CutCatalogue::Load()) {
    if (std::ssize(options) < OptionCount)
      options.push_back(std::make_shared<PuzzleSettingsObject>(PuzzleSettingsObject{std::move(settings)}));
  }
  CategoryObject category{.name = Localize("Starter pictures")};
  for (const CategoryPictureItemData& preset : CategoryPictureLocalData::Instance().GetPreset8()) {
    TexturePtr picture = textures.GetTextureByPicId(preset.Code + "_big");
    // A preset with no big picture is left out, since the tiles read the texture's size without a
    // test for null.
    if (!picture) continue;
    category.categoryObject.push_back(std::make_shared<PuzzleInfoObject>(
        PuzzleInfoObject{.id = IdPrefix + preset.Code, .puzzleTexture = std::move(picture), .options = options}));
  }
  return category;
}

// Gives the parent of the headers.
Node& BuildTabStrip(Node& safe) {
  Node& strip =
      Kit::Card(safe, "TabStrip", At::TopBand(TabStripHeight, Theme::HeaderHeight, Theme::Margin), Image::FullyRound);
  Node& headers = Kit::Group(strip, "Headers", At::Fill(Insets::All(TabStripPadding)));
  Node& highlight = Kit::Pill(headers, "Highlight", {{0.5f, 0}, {0.5f, 1}, {}, {}}, Theme::Accent).GetNode();
  auto& bar = highlight.Add<TabButtonBg>();
  // Both tweens are of one type on one node, so the bar gets a handle to each; a lookup by type
  // could not tell them apart.
  for (Handle<ValueTween>* edge : {&bar.leftValueTween, &bar.rightValueTween}) {
    *edge = highlight.Add<ValueTween>(0, 0);
    (*edge)->curve = Curve::EaseInOut();
  }
  return headers;
}

// The rank counts from 0 and picks one of TabCount equal columns, so TabCount has to match the
// number of addTab calls.
void AddTabHeader(Node& headers, std::string name, int rank, TextKey words) {
  Node& header = Kit::HitArea(headers, std::move(name), At::Column(rank, TabCount));
  Kit::Pressable(header);
  const Text& label = Kit::Label(header, "Label", At::Fill(Insets::Symmetric(Theme::Gap, 0)), words,
                                 Theme::ButtonText.Sized(40).Tinted(Theme::QuietInk));
  // The tween sits on the header but colours the label, which it reaches through customObjects.
  auto& selected = header.Add<ColorTween>(Theme::QuietInk, Theme::Card);
  selected.customObjects = {label.GetNode()};
  selected.playbackTime = TabHeaderTime;
  header.Add<OpenTabButton>();
}

void BuildCatalogueCanvas(Node& root) {
  auto& menu = Kit::ScreenCanvas(root, Settings::InternalAppSettings::MainMenuControllerName(), Kit::MainMenuOrder)
                   .Add<MainMenuController>();
  menu.active = true;
  Node& content = Kit::SlidingContent(menu);
  // Half a width to the left: in a window 1080 wide the tween starts from x = -540.
  content.Add<CanvasSlide>(-0.5f);
  Kit::Box(content, "Background", At::Fill(), Theme::Page);
  Node& safe = Kit::SafeArea(content);
  Kit::TabHeader(safe, "Samples"_loc);

  Node& tabs = Kit::Group(safe, "Tabs", At::Fill({.top = Theme::HeaderHeight + TabStripHeight + Theme::Gap}));
  Node& headers = BuildTabStrip(safe);
  const auto addTab = [&](const std::string& name, const Node::Builder& build, TextKey words) {
    // The rank is read before the tab is added below, so Home gets 0, Categories 1 and Settings 2.
    // In the other order the ranks would start at 1.
    AddTabHeader(headers, name + "Header", tabs.ChildCount(), words);
    Kit::SceneOverlay(tabs, name + "Tab", build);
  };
  addTab("Home", BuildHomeTab, "Home"_loc);
  addTab("Categories", BuildCategoriesTab, "Categories"_loc);
  addTab("Settings", BuildSettingsTab, "Settings"_loc);
  // A child of the content, not of Tabs, so it takes no rank and is not held below the tab strip.
  Kit::SceneOverlay(content, "CategoryOverlay", BuildCategoryOverlay);
}

}  // namespace

// The texture service has to be on its node first, because the category fetches its pictures while
// it is being built.
void BuildSamplesScene(Node& root) {
  BuildSampleGame(root, {PresetCategory(root.AddChild("TextureService").Add<TextureService>())});
}

// The categories must be in place before the content is moved into the services; after that the
// local copy is spent.
void BuildSampleGame(Node& root, std::vector<CategoryObject> categories) {
  BuiltInContent content = BuiltInContent::LoadShipped();
  content.categoriesRepository.categories = std::move(categories);
  Kit::SceneServices(root, std::move(content));
  root.AddChild("InputGestureService").Add<InputGestureService>();
  BuildCatalogueCanvas(root);
  BuildGameplayCanvas(root);
}

}  // namespace tesselko
