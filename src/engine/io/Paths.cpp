/*
 * Holds the application's folders for the whole process: Set replaces them together, Get returns a
 * reference to the stored set, and the resource folder falls back to one worked out from the
 * executable's location.
 */
#include "engine/io/Paths.h"

#include "engine/core/Global.h"

namespace engine::Paths {
namespace {

struct Current {
  AppPaths paths{.resources = DefaultResources()};
};

}  // namespace

const AppPaths& Get() {
  return Global<Current>().paths;
}

void Set(AppPaths paths) {
  if (paths.resources.empty()) paths.resources = DefaultResources();
  Global<Current>().paths = std::move(paths);
}

std::filesystem::path DefaultResources() {
  std::error_code ignored;
  // An executable at /opt/game/bin/run gives /opt/game/share/tesselko. If the link cannot be read
  // the path is empty, which leaves the relative share/tesselko.
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", ignored);
  return executable.parent_path().parent_path() / "share" / "tesselko";
}

}  // namespace engine::Paths
