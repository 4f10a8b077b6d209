// tesselko-bench: measures the game against its targets. scripts/bench runs it; docs/performance.md explains it.

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Kernels.h"
#include "Process.h"
#include "Scenarios.h"
#include "Session.h"
#include "Targets.h"
#include "engine/core/Log.h"

namespace {

using namespace tesselko::bench;

void PlayOne(std::string_view name, const std::string& contentUrl) {
  const auto scenario = std::ranges::find(Scenarios(), name, &Scenario::name);
  if (scenario == Scenarios().end()) throw std::runtime_error{fmt::format("There is no scenario '{}'", name)};
  Readings readings;
  {
    Session session{contentUrl};
    scenario->play(session, readings);
  }
  readings.Print();
}

// Scenarios take turns, with D measured between them, so that a busy spell of the machine spoils no figure whole.
bool MeasureAll(int rounds, const std::string& contentUrl) {
  Kernels::Register();
  Readings readings;
  bool allRan = true;
  for (int round = 1; round <= rounds; ++round) {
    fmt::print(stderr, "Round {} of {}\n", round, rounds);
    MeasureFirstFrame(readings);
    for (const Scenario& scenario : Scenarios()) {
      if (!scenario.repeats && round < rounds) continue;
      Kernels::Measure(readings);
      Process run{"tesselko-bench", {"--scenario", std::string{scenario.name}, "--content-url", contentUrl}};
      int lines = 0;
      for (; const auto line = run.ReadLine(); ++lines) readings.AddLine(*line);
      allRan = allRan && lines > 0;
    }
  }
  return ReportAgainstTargets(readings) && allRan;
}

}  // namespace

int main(int argc, char** argv) try {
  int rounds = 5;
  std::string scenario;
  std::string contentUrl;
  CLI::App app{"Measures Tesselko against its targets, and fails when one is missed."};
  app.add_option("--rounds", rounds, "How often each time is taken")->check(CLI::PositiveNumber)->capture_default_str();
  app.add_option("--scenario", scenario, "Only print the readings of one, which runs in this process");
  app.add_option("--content-url", contentUrl, "Content server to use in place of a new one");
  CLI11_PARSE(app, argc, argv);

  engine::Log::SetPrintedLevel(engine::LogLevel::Error);
  std::optional<Process> server;
  if (contentUrl.empty()) {
    contentUrl = server.emplace("tesselko-content-server", std::vector<std::string>{"--port", "0"}).ReadLine().value();
  }
  if (scenario.empty()) return MeasureAll(rounds, contentUrl) ? EXIT_SUCCESS : EXIT_FAILURE;
  PlayOne(scenario, contentUrl);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "tesselko-bench: {}\n", error.what());
  return EXIT_FAILURE;
}
