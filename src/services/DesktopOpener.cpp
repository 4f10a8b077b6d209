#include "services/DesktopOpener.h"

#include <array>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Tesselko.h"
#include "engine/core/Log.h"

namespace tesselko {
namespace {

void Launch(std::string target) {
  std::string program = "xdg-open";
  const std::array<char*, 3> arguments{program.data(), target.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    Log::Warning("Cannot run {} for {}: {}", program, target, std::generic_category().message(error));
    return;
  }
  // The opener may live as long as the viewer it starts, which can be longer than the game.
  std::thread{[child] { waitpid(child, nullptr, 0); }}.detach();
}

}  // namespace

void DesktopOpener::Open(std::string target) {
  // The opener would take a leading dash for an option.
  if (target.empty() || target.starts_with('-')) {
    Log::Warning("Cannot open \"{}\"", target);
    return;
  }
  Log::Info("Opening {}", target);
  requests.push_back(target);
  if (!headless) Launch(std::move(target));
}

}  // namespace tesselko
