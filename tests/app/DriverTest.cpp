/*
 * Feeds text commands to the Driver and reads its answers, one JSON object per line. The fixture's
 * single button changes its label when clicked, so the node tree shows whether a touch arrived.
 */
#include <sstream>

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

using nlohmann::json;

class DriverTest : public HostTest {
protected:
  void OnLaunch() override {
    // Anchored to the top left with y pointing up, so the offset of -20 is reported as 20 from the
    // top.
    Node& button = AddCanvas().AddChild("Button").Place({0, 1}, {10, -20}, {200, 100});
    button.Add<Image>();
    auto& label = button.AddChild("Label").Stretch().Add<Text>("Before");
    button.Add<Button>().onClick.Connect(label, [&label] { label.SetText("After"); });
  }

  std::vector<json> Drive(const std::string& commands) {
    std::istringstream input{commands};
    std::stringstream output;
    Driver{Host()}.Serve(input, output);
    std::vector<json> answers;
    for (std::string line; std::getline(output, line);) answers.push_back(json::parse(line));
    return answers;
  }
};

TEST_F(DriverTest, TouchesAndRectanglesCountFromTheTopLeft) {
  const auto file = dataFolder.Path() / "a shot.png";
  // The file name contains a space, which the shot command must keep. Six answers for seven
  // commands show that nothing after quit is served.
  const auto answers = Drive("down 0 50 50\nup 0\ntree\nshot " + file.string() + "\nstats\nquit\nwait 1\n");
  ASSERT_EQ(answers.size(), 6u);

  EXPECT_EQ(answers[2]["nodes"].back(), json::parse(R"({"path": "Canvas/Button/Label", "rect": [10, 20, 200, 100],
                                                        "components": ["Text"], "text": "After"})"));
  EXPECT_EQ(ImageCodec::ProbeSize(Files::Read(file).value()), Vec2Int(1080, 1920));
  EXPECT_EQ(answers[4]["drawCalls"], 2);
}

// Ten lines, the blank first one included, each get an error. The frame count stays at 0, so not
// even a faulty wait moves time. The last path cannot be written because /dev/null is not a
// folder.
TEST_F(DriverTest, ABadCommandIsAnsweredAndChangesNothing) {
  const auto answers =
      Drive("\ndance\nwait\nwait -1\nwait nan\nwait 1 2\nup 3\ndown 0 1\nshot\nshot /dev/null/x.png\n");
  ASSERT_EQ(answers.size(), 10u);
  for (const json& answer : answers) EXPECT_TRUE(answer["ok"] == false && answer["error"].is_string()) << answer;
  EXPECT_EQ(Time::Frame(), 0);
}

}  // namespace
}  // namespace tesselko
