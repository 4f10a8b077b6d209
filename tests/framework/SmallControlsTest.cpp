/*
 * Exercises small interface parts one at a time on a canvas made anew for each test: press
 * effects, toggle labels, tab headers, a two-state button, digit images and a colour effect. Most
 * tests set a part's public fields, then act through touches or direct calls and read the
 * resulting node, text or image. Several run a table of cases on the same component, so a later
 * case also shows that nothing is left over from the one before.
 */
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "framework/controls/ButtonScaleEffect.h"
#include "framework/controls/CustomStateButton.h"
#include "framework/controls/LabelToggleComponent.h"
#include "framework/controls/NewLabelToggleComponent.h"
#include "framework/controls/NumTextComponent.h"
#include "framework/controls/OverExposureEffect.h"
#include "framework/controls/TabToggleComponent.h"
#include "framework/kit/Canvases.h"
#include "framework/menu/MenuController.h"
#include "framework/menu/TabOverlay.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

class SmallControlsTest : public HostTest {
protected:
  void OnLaunch() override { canvas = AddCanvas(); }

  Handle<Node> canvas;
};

TEST_F(SmallControlsTest, APressedButtonShrinksAndAlwaysComesBack) {
  // The scale of 2 shows that the effect works from the button's own scale: pressed it is 1.8, and
  // it must return to 2, not 1.
  Node& button = canvas->AddChild("Button").SetSize({400, 200}).SetLocalScale(2);
  button.Add<Image>();
  button.Add<ButtonScaleEffect>();
  int clicks = 0;
  button.Add<Button>().onClick.Connect(button, [&] { ++clicks; });
  RunFrames();

  // So near the edge that the shrunken button is no longer under the finger.
  const Vec2 edge{145, 960};
  // Lifting, sliding off and being switched off. The last must stay last, as nothing switches the
  // button on again.
  const std::function<void()> endings[] = {[&] { Fingers().Release(); }, [&] { Fingers().MoveTo({20, 20}); },
                                           [&] { button.SetActive(false); }};
  for (const auto& end : endings) {
    Fingers().Press(edge);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1.8f);
    end();
    RunFor(0.2);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 2);
    // Lifts the finger for the two endings that leave it down.
    Fingers().Release();
  }
  // Only the first ending is a click, and it counts although the button has shrunk away from the
  // finger.
  EXPECT_EQ(clicks, 1);
}

TEST_F(SmallControlsTest, OnlyADragThresholdSilencesTheClick) {
  Scenes::Root().AddChild("Services", [](Node& node) { Kit::SceneServices(node); });
  const AudioSource& source = *Scenes::Find<AudioSource>();
  canvas->Add<Image>();
  auto& effect = canvas->Add<ButtonScaleEffect>();

  // Without a threshold even 200 units of travel keep the sound; with one, 4 units keep it and 5
  // silence it.
  for (const auto& [hasThreshold, travel, sounds] : {std::tuple{false, 200, true}, {true, 5, false}, {true, 4, true}}) {
    // Lets the previous case's sound run out, or the silent case would find it still playing.
    RunFor(1);
    effect.enableDragThreshold = hasThreshold;
    Fingers().Press({500, 500});
    Fingers().MoveTo({500 + travel, 500});
    Fingers().Release();
    EXPECT_EQ(source.IsPlaying(), sounds) << travel;
  }
}

TEST_F(SmallControlsTest, LabelsFollowTheirToggle) {
  auto& toggle = canvas->Add<Toggle>();
  Text& plain = canvas->AddChild("Plain").Add<Text>();
  Text& coloured = canvas->AddChild("Coloured").Add<Text>();
  canvas->Add<LabelToggleComponent>().objNormalLable = plain;
  auto& colours = canvas->Add<NewLabelToggleComponent>();
  colours.objNormalLable = coloured;
  // Replaces the size for the selected state only; unselected, the label is still expected at 40.
  colours.selectSize = 50;

  // On comes first, so that off has something to undo.
  for (const bool isOn : {true, false}) {
    toggle.SetIsOn(isOn);
    EXPECT_EQ(plain.Style().bold, isOn);
    EXPECT_EQ(plain.Style().size, isOn ? 18 : 16);
    EXPECT_EQ(coloured.Style().size, isOn ? 50 : 40);
    EXPECT_EQ(coloured.GetColor(), isOn ? Color::White() : Color::Hex(0x636363));
  }
}

// Two overlays that add nothing of their own, so the header test turns only on whether the open
// one is a TabOverlay.
struct Tab : TabOverlay {};
struct Dialog : MenuOverlay {};

TEST_F(SmallControlsTest, ATabHeaderOpensItsTabOnlyFromAnotherTab) {
  Node& menu = canvas->AddChild("Menu", [](Node& node) {
    node.Add<MenuController>().active = true;
    Node& panels = node.AddChild("Panels");
    // Panels and headers carry the same names, and nothing else here ties a header to the tab it
    // opens.
    for (const char* name : {"First", "Second"}) panels.AddChild(name).Add<Tab>();
    panels.AddChild("Dialog").Add<Dialog>();
    Node& bar = node.AddChild("Bar");
    for (const char* name : {"First", "Second"}) {
      Node& header = bar.AddChild(name);
      header.Add<Toggle>().SetGroup(bar.GetOrAdd<ToggleGroup>());
      header.Add<TabToggleComponent>().selectObj = header.AddChild("Mark");
      header.Child(0).SetActive(false);
    }
  });
  auto& controller = *menu.Get<MenuController>();
  const auto headers = menu.GetAllInChildren<TabToggleComponent>();
  controller.OpenOverlay("First");
  RunFrames();

  headers[1]->SelectToggle();
  EXPECT_EQ(controller.CurrentOverlay(), menu.Find("Panels/Second")->Get<Tab>());
  // The mark has to move along with the tab.
  EXPECT_EQ(FindActive("Mark"), menu.Find("Bar/Second/Mark"));

  const Dialog* dialog = controller.OpenOverlay<Dialog>();
  headers[0]->SelectToggle();
  // With a dialog open the header must neither replace it nor light its mark again.
  EXPECT_EQ(controller.CurrentOverlay(), dialog);
  EXPECT_EQ(FindActive("Mark"), nullptr);
}

TEST_F(SmallControlsTest, ASelectedToolHidesItsNormalImageOnlyWhenAskedTo) {
  for (const bool hides : {false, true}) {
    // The fields are set while the node is being built, because the check below follows at once,
    // with no frame in between.
    Node& tool = canvas->AddChild("Tool", [&](Node& node) {
      auto& button = node.Add<CustomStateButton>();
      button.imgBg = node.AddChild("Normal").Add<Image>();
      button.imgSelectedBg = node.AddChild("Selected").Add<Image>();
      button.isStartSelected = true;
      button.isNeedHideBg = hides;
    });
    EXPECT_EQ(tool.Child(0).IsActiveSelf(), !hides);
    // Deselecting brings the normal image back whether or not it was hidden.
    tool.Get<CustomStateButton>()->SetState(false);
    EXPECT_TRUE(tool.Child(0).IsActiveSelf());
    EXPECT_FALSE(tool.Get<CustomStateButton>()->IsSelected());
  }
}

TEST_F(SmallControlsTest, DigitImagesReplaceTheLastNumber) {
  auto& number = canvas->Add<NumTextComponent>();
  number.digitTemplate = {"Digit", [](Node& digit) { digit.Add<Image>(); }};
  // Each sprite is as wide as its digit's value.
  for (float width = 0; Sprite & sprite : number.numSprites) sprite.size.x = width++;
  // A width no digit has, so the plus sign can't be mistaken for one.
  number.addSprite.size.x = 99;

  // The second text is shorter, so an image left from "+25" would show up as an extra width. The
  // unknown 'x' is drawn with the sprite for 0.
  for (const auto& [text, expected] : {std::pair{"+25", std::vector<float>{99, 2, 5}}, {"7x", {7, 0}}}) {
    number.SetNumText(text);
    RunFrames();
    std::vector<float> widths;
    for (const Image* digit : canvas->GetAllInChildren<Image>()) widths.push_back(digit->GetSprite().size.x);
    EXPECT_EQ(widths, expected);
  }
}

TEST_F(SmallControlsTest, OverExposureSparesDarkChannelsAndAlpha) {
  Image& image = canvas->Add<Image>(Color{0.1f, 0, 0.9f, 0.5f});
  canvas->Add<OverExposureEffect>().targetImage = image;
  RunFrames(8);
  // Even 0.1 climbs to full within the 8 frames, but a channel at exactly 0 stays there, and the
  // alpha is not touched.
  EXPECT_EQ(image.GetColor(), (Color{1, 0, 1, 0.5f}));
}

}  // namespace
}  // namespace tesselko
