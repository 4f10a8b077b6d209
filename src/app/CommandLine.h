#pragma once

#include <cstdint>
#include <functional>

#include "Tesselko.h"
#include "app/GameOptions.h"
#include "engine/platform/HostOptions.h"

namespace tesselko {

enum class Program { Game, Driver };

struct CommandLine {
  HostOptions host;
  GameOptions game;
  // The driver's alone.
  std::uint64_t seed = 1;
};

// The whole of a main function: reads the arguments, answers --help and --version, and calls `run`. A bad argument,
// or an exception that leaves `run`, gives one line on standard error. Returns the exit status.
int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(const CommandLine&)>& run);

}  // namespace tesselko
