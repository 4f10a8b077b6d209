#pragma once

#include <filesystem>

namespace engine {

// The folders an application may use. They need not exist: writing a file makes its folder.
struct AppPaths {
  std::filesystem::path data;       // kept between launches
  std::filesystem::path cache;      // may be emptied by the system at any time
  std::filesystem::path resources;  // shipped with the program, read only
  std::filesystem::path pictures;   // the player's own picture folder
};

// Main thread only: a worker is handed the path it needs.
namespace Paths {

// Until the host sets them, all are empty but `resources`.
const AppPaths& Get();
// For the host. Empty `resources` stand for DefaultResources().
void Set(AppPaths paths);

// <folder of the executable>/../share/tesselko
std::filesystem::path DefaultResources();

}  // namespace Paths
}  // namespace engine
