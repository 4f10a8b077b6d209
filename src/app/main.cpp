/*
 * Starts the game: the host exists before Launch runs and outlasts the main loop.
 */
#include "app/CommandLine.h"
#include "app/Launch.h"
#include "engine/platform/DesktopHost.h"

int main(int argc, char** argv) {
  using namespace tesselko;
  return RunProgram(Program::Game, argc, argv, [](const CommandLine& line) {
    DesktopHost host{line.host};
    Launch(line.game);
    host.Run();
  });
}
