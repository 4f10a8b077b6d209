/*
 * Lets a script play the game: Serve reads a command per line, Execute carries it out on the
 * headless host, and the result goes back as one JSON object. Errors travel as exceptions and
 * become an answer with "ok" set to false, after which the loop goes on. Commands and answers
 * count y from the top while the game's screen counts it from the bottom, so Touch and Describe
 * flip it. `fingersDown` holds the fingers now touching, which lets Touch refuse impossible
 * sequences.
 */
#include "drive/Driver.h"

#include <iostream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/core/TypeName.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace tesselko {
namespace {

using nlohmann::json;

constexpr double LongestWaitSeconds = SecondsPerDay;
constexpr double LongestClockJumpSeconds = 36'500.0 * SecondsPerDay;
constexpr float FarthestPixel = 1e5f;

json Describe(const Node& node) {
  const Rect world = node.WorldRect();
  const Rect pixels = Rect::FromMinMax(Screen::FromWorld(world.Min()), Screen::FromWorld(world.Max()));
  const auto tenths = [](float value) { return std::round(value * 10.0) / 10.0; };

  // The top edge becomes y: on a screen 1000 high, a rectangle that reaches up to 900 is reported
  // at 100.
  json entry{
      {"path", node.Path()},
      {"rect",
       {tenths(pixels.x), tenths(Screen::Size().y - pixels.YMax()), tenths(pixels.width), tenths(pixels.height)}},
      {"components", json::array()}};
  for (const auto& owned : node.Components()) {
    const Component& component = *owned;
    entry["components"].push_back(TypeName(typeid(component)));
  }
  if (const Text* text = node.Get<Text>(); text && text->IsEnabled()) entry["text"] = text->GetText();
  return entry;
}

// Root canvases are left to DescribeScene, which lists them by sorting order.
void DescribeChildren(const Node& parent, json& nodes) {
  for (const Node* child : parent.Children()) {
    const Canvas* canvas = child->Get<Canvas>();
    // Skipping a node skips all below it. An active node whose root canvas is disabled stays in
    // this walk.
    if (!child->IsActiveInHierarchy() || (canvas && canvas->IsRoot() && canvas->IsEnabled())) continue;
    nodes.push_back(Describe(*child));
    DescribeChildren(*child, nodes);
  }
}

json DescribeScene() {
  json nodes = json::array();
  DescribeChildren(Scenes::PersistentRoot(), nodes);
  DescribeChildren(Scenes::Root(), nodes);
  for (const Canvas* canvas : Canvas::Roots()) {
    // DescribeChildren leaves out the node it starts from, so the canvas is added here.
    nodes.push_back(Describe(canvas->GetNode()));
    DescribeChildren(canvas->GetNode(), nodes);
  }
  return nodes;
}

}  // namespace

// Takes a command line apart from left to right. Each call uses up what it reads, so the order of
// calls is the order of the arguments.
class Driver::Arguments {
public:
  explicit Arguments(const std::string& line) : words(line) {}

  std::string Word() {
    std::string word;
    words >> word;
    return word;
  }

  template <class T>
  T Number(std::string_view name, T min, T max) {
    const std::optional<T> number = ParseNumber<T>(Word());
    // Written as a test for acceptance so that NaN, which fails both comparisons, is refused.
    if (number && *number >= min && *number <= max) return *number;
    throw std::invalid_argument{fmt::format("{} must be a number from {} to {}", name, min, max)};
  }

  std::string Rest() {
    std::string rest;
    std::getline(words, rest);
    return std::string{Trim(rest)};
  }

  void End() {
    if (!Rest().empty()) throw std::invalid_argument{"too many arguments"};
  }

private:
  std::istringstream words;
};

void Driver::Serve(std::istream& commands, std::ostream& answers) {
  // `quitting` is tested first, so no line is read after "quit".
  for (std::string line; !quitting && std::getline(commands, line);) {
    json answer;
    try {
      Arguments arguments{line};
      answer = Execute(arguments.Word(), arguments);
      // Execute gives null for commands without data; indexing turns that into an object.
      answer["ok"] = true;
    } catch (const std::exception& error) {
      answer = {{"ok", false}, {"error", error.what()}};
    }
    // Before the answer, so that whoever reads it finds the saves on disk.
    if (quitting) host.Quit();
    // The flush in endl matters, as the other side may wait for this answer before it sends more.
    answers << answer.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
  }
  if (!quitting) host.Quit();
}

json Driver::Execute(std::string_view command, Arguments& arguments) {
  if (command == "down" || command == "move" || command == "up") {
    Touch(command, arguments);
  } else if (command == "shot") {
    SaveScreenshot(arguments.Rest());
  } else if (command == "wait" || command == "clock") {
    const bool isWait = command == "wait";
    const double seconds = isWait ? arguments.Number("SECONDS", 0.0, LongestWaitSeconds)
                                  : arguments.Number("SECONDS", -LongestClockJumpSeconds, LongestClockJumpSeconds);
    arguments.End();
    isWait ? host.RunFor(seconds) : host.MoveWallClock(seconds);
  } else if (command == "tree") {
    return {{"nodes", DescribeScene()}};
  } else if (command == "stats") {
    const Graphics::Statistics stats = Graphics::Stats();
    return {{"drawCalls", stats.drawCalls}, {"textureBytes", stats.textureBytes}, {"errors", Log::ErrorCount()}};
  } else if (command == "pause") {
    host.Pause();
    // After a pause each finger has to come down anew; a "move" or "up" for an old one is refused.
    fingersDown.clear();
  } else if (command == "resume") {
    host.Resume();
  } else if (command == "quit") {
    quitting = true;
  } else {
    throw std::invalid_argument{fmt::format("unknown command '{}'", command)};
  }
  return {};
}

void Driver::Touch(std::string_view command, Arguments& arguments) {
  const int finger = arguments.Number("ID", 0, std::numeric_limits<int>::max());
  Vec2 point;
  if (command != "up") {
    point.x = arguments.Number("X", -FarthestPixel, FarthestPixel);
    point.y = Screen::Size().y - arguments.Number("Y", -FarthestPixel, FarthestPixel);
  }
  // The whole line is read before anything changes, so a malformed one leaves the fingers as they
  // were.
  arguments.End();

  const bool isDown = fingersDown.contains(finger);
  // Refuses "down" for a finger that is down, and "move" or "up" for one that is not.
  if (isDown == (command == "down")) {
    throw std::invalid_argument{fmt::format("finger {} is {} down", finger, isDown ? "already" : "not")};
  }
  if (command == "down") {
    fingersDown.insert(finger);
    host.Touches().Down(finger, point);
  } else if (command == "move") {
    host.Touches().Move(finger, point);
  } else {
    fingersDown.erase(finger);
    host.Touches().Up(finger);
  }
  // A frame per command, so that a "down" and the "up" after it fall in different frames.
  host.RunFrame();
}

void Driver::SaveScreenshot(const std::string& file) {
  if (file.empty()) throw std::invalid_argument{"FILE is missing"};
  const auto written = Files::Write(std::filesystem::absolute(file), ImageCodec::EncodePng(host.Screenshot()));
  if (!written) throw std::runtime_error{written.error};
}

}  // namespace tesselko
