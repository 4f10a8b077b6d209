/*
 * Defines the command-line options and wraps the program's run in one place that turns every
 * standard exception into an exit status. Options write straight into a CommandLine, which is
 * handed to the run function once parsing has succeeded. Bad usage gives status 2, and other
 * failures give EXIT_FAILURE.
 */
#include "app/CommandLine.h"

#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/platform/Application.h"

namespace tesselko {
namespace {

constexpr int SmallestSidePixels = 180;
constexpr int LargestSidePixels = 8192;
constexpr int BadUsageStatus = 2;

Vec2Int ParseSize(const std::string& text) {
  const std::vector<std::string> sides = Split(text, 'x');
  const auto side = [&](std::size_t index) {
    // Zero stands for a wrong number of parts or an unreadable number. It lies below the smallest
    // side, so the range check rejects it with the same message: 1080x1920 passes, while 1080
    // alone and 100x1920 do not.
    const int pixels = sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0;
    if (pixels >= SmallestSidePixels && pixels <= LargestSidePixels) return pixels;
    throw CLI::ValidationError{"--size",
                               fmt::format("expected WxH, each from {} to {}", SmallestSidePixels, LargestSidePixels)};
  };
  return {side(0), side(1)};
}

std::string CheckWebAddress(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http or https address";
}

void AddOptions(CLI::App& parser, CommandLine& line) {
  parser.set_version_flag("--version", "Tesselko " + std::string{Application::Version()});
  parser.add_option("--data-dir", line.host.dataDir, "Keep saves, caches and saved pictures here")->type_name("DIR");
  parser.add_option("--content-url", line.game.contentUrl, "Content server to use in place of the built-in one")
      ->type_name("URL")
      ->check(CheckWebAddress);
  parser.add_option("--settings", line.game.settingsFile, "JSON file to merge over the default settings")
      ->type_name("FILE");
  // The text needs ParseSize, so a callback takes the place of a bound variable. The
  // ValidationError it may throw is a ParseError and so ends as bad usage.
  parser
      .add_option_function<std::string>(
          "--size", [&line](const std::string& text) { line.host.size = ParseSize(text); }, "Screen size in pixels")
      ->type_name("WxH");
  parser.add_option("--dpi", line.host.dpi, "Screen density; from 7 inches across, the screen is a tablet's")
      ->option_text("N")
      ->check(CLI::Range(1, 2000));
  parser.add_option("--scene", line.game.scene, "Open this scene in place of the game")->type_name("NAME");
}

}  // namespace

int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(const CommandLine&)>& run) {
  const bool isDriver = program == Program::Driver;
  CLI::App parser{isDriver ? "Runs Tesselko without a window, by commands on standard input." : "A jigsaw game.",
                  isDriver ? "tesselko-drive" : "tesselko"};
  CommandLine line{.host = {.name = "Tesselko"}};
  // The options keep references to this line, so it must stay alive and in place until parsing is
  // over.
  AddOptions(parser, line);
  // The game does not know this option: it rejects --seed as bad usage.
  if (isDriver) parser.add_option("--seed", line.seed, "Seed of everything left to chance")->type_name("N");

  const auto fail = [&parser](const std::exception& error, int status) {
    fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
    return status;
  };
  try {
    parser.parse(argc, argv);
    run(line);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& answered) {
    return parser.exit(answered);
  } catch (const CLI::ParseError& error) {
    return fail(error, BadUsageStatus);
  } catch (const std::exception& error) {
    return fail(error, EXIT_FAILURE);
  }
}

}  // namespace tesselko
