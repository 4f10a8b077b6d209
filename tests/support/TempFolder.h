#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// An empty folder that is removed, with all it holds, when this goes.
class TempFolder {
public:
  TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tesselko-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error{"Cannot make " + name};
    path = name;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  const std::filesystem::path& Path() const { return path; }

private:
  std::filesystem::path path;
};

}  // namespace engine
