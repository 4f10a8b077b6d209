/*
 * Drives toggles, a slider and a dropdown with simulated fingers and checks both their values and
 * what they report. OnLaunch makes a canvas and AddBar places each control on it at a known height
 * from the bottom, so touch positions can be worked out by hand. Listeners are connected after the
 * setup, so they record only what the touches cause.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "support/HostTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public HostTest {
protected:
  void OnLaunch() override { canvas = AddCanvas(); }

  Node& AddBar(std::string name, float y) {
    // Spans x from 40 to 1040 and 120 units upwards from y.
    Node& node = canvas->AddChild(std::move(name)).Place({0, 0}, {40, y}, {1000, 120});
    node.Add<Image>();
    return node;
  }

  Handle<Node> canvas;
};

TEST_F(ControlsTest, AGroupKeepsOneToggleOnAndReportsTheOldOneFirst) {
  auto& group = canvas->Add<ToggleGroup>();
  std::vector<std::string> changes;
  for (float y = 0; const std::string name : {"A", "B"}) {
    auto& toggle = AddBar(name, y += 200).Add<Toggle>(name == "A");
    toggle.SetGroup(group);
    toggle.SetCheckmark(toggle.GetNode().AddChild("Mark"));
    // The name is captured by copy because it changes with each turn of the loop.
    toggle.onValueChanged.Connect(*canvas, [&, name](bool isOn) { changes.push_back(name + (isOn ? "+" : "-")); });
  }
  // A starts on, so tapping it changes nothing. Tapping B turns A off before B goes on, and
  // tapping B again leaves it on.
  for (const char* name : {"A", "B", "B"}) Tap(name);
  EXPECT_THAT(changes, ElementsAre("A-", "B+"));
  EXPECT_EQ(FindActive("Mark"), canvas->Find("B/Mark"));
  EXPECT_EQ(FindActive("A/Mark"), nullptr);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerOnlyWhileInteractable) {
  auto& slider = AddBar("Slider", 200).Add<Slider>();
  Node& fill = slider.GetNode().AddChild("Fill");
  slider.SetFill(fill);
  // Starts on the bar and ends far above it, so only x counts: (790 - 40) / 1000 = 0.75 of the
  // width.
  Fingers().Drag({100, 250}, {790, 600});
  EXPECT_NEAR(fill.Size().x, 750, 0.1f);

  slider.SetInteractable(false);
  // Would set the value to 0.06 if the slider still listened.
  Fingers().Tap({100, 250});
  EXPECT_NEAR(slider.Value(), 0.75f, 1e-4f);
}

TEST_F(ControlsTest, ADropdownOpensOnScreenAtItsChoice) {
  // Only 20 units lie below the bar, too few for a list to open downwards.
  Node& node = AddBar("Dropdown", 20);
  Text& caption = node.AddChild("Caption").Add<Text>();
  auto& dropdown = node.Add<Dropdown>(caption);
  std::vector<std::string> options(30);
  for (int i = 0; i < 30; ++i) options[i] = "Option " + std::to_string(i);
  dropdown.SetOptions(options);
  dropdown.SetValue(20);
  std::vector<int> chosen;
  dropdown.onValueChanged.Connect(node, [&](int value) { chosen.push_back(value); });

  Tap("Dropdown");
  // No scrolling is done first, so the list must have opened near the current choice, option 20.
  TapText("Option 22");
  EXPECT_EQ(caption.GetText(), "Option 22");

  Tap("Dropdown");
  EXPECT_TRUE(dropdown.IsOpen());
  // A tap outside the list closes it and reports no value.
  Fingers().Tap({500, 1900});
  EXPECT_EQ(FindActive("DropdownList"), nullptr);
  EXPECT_THAT(chosen, ElementsAre(22));
}

}  // namespace
}  // namespace engine
