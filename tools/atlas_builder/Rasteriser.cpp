/*
 * Runs an external program to turn an SVG file into a PNG file, and keeps the result in a cache
 * folder. A cached picture is used again if it has the wanted size and is newer than its source.
 */
#include "atlas_builder/Rasteriser.h"

#include <stdexcept>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/gfx/ImageCodec.h"
#include "engine/io/Files.h"

namespace tesselko::art {
namespace {

namespace fs = std::filesystem;
using namespace engine;

void Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  // The pointers lead into command, which is a copy of its own and outlives the child process.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t process = 0;
  int status = 0;
  // A status other than 0 covers both an error code and death by a signal.
  if (posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
      waitpid(process, &status, 0) != process || status != 0) {
    throw std::runtime_error(command[0] + " failed");
  }
}

}  // namespace

std::string Rasteriser::Rasterise(const fs::path& svg, const std::string& name, Vec2Int size) const {
  const fs::path cached = cacheFolder / (Files::SafeName(name) + ".png");
  // Asking for the time of a missing file throws, so the read comes first. The size is compared
  // because it can change while the SVG file does not.
  if (auto png = Files::Read(cached);
      png && ImageCodec::ProbeSize(*png) == size && fs::last_write_time(cached) > fs::last_write_time(svg)) {
    return std::move(*png);
  }

  // Under another name first, so that an interrupted build leaves nothing that passes for finished.
  const fs::path unfinished = cacheFolder / "unfinished";
  fs::create_directories(cacheFolder);
  Run({program, "--width", std::to_string(size.x), "--height", std::to_string(size.y), "--output", unfinished, svg});
  fs::rename(unfinished, cached);
  return Files::Read(cached).value();
}

}  // namespace tesselko::art
