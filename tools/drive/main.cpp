/*
 * Runs the game in a headless host seeded from the command line, plays one frame, then lets Driver
 * take commands from standard input.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "app/Launch.h"
#include "drive/Driver.h"

int main(int argc, char** argv) {
  using namespace tesselko;
  return RunProgram(Program::Driver, argc, argv, [](const CommandLine& line) {
    HeadlessOptions options{line.host};
    options.seed = line.seed;
    options.device.language = Device::ReadFromSystem().language;

    HeadlessHost host{options};
    Launch(line.game);
    host.RunFrame();
    Driver{host}.Serve(std::cin, std::cout);
  });
}
