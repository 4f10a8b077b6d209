/*
 * Turns resource paths into files below the resource folder. Find does the look-up for Read and
 * ReadBytes, and both it and List first pass their argument through StaysInside.
 */
#include "engine/io/Resources.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine::Resources {
namespace {

// Compares whole path steps: "a/../b" is refused, "a..b" is not. A zero character is refused
// because system calls would end the path there.
bool StaysInside(const std::filesystem::path& path) {
  return path.is_relative() && path.native().find('\0') == std::string::npos &&
         std::ranges::none_of(path, [](const auto& step) { return step == ".."; });
}

}  // namespace

std::optional<std::filesystem::path> Find(std::string_view path) {
  if (!StaysInside(path)) return std::nullopt;
  const auto exact = Paths::Get().resources / path;
  if (Files::Exists(exact)) return exact;
  // An exact name wins. Otherwise the first listed file whose name without its last extension
  // matches is taken: "JourneyStepJson" finds "JourneyStepJson.json".
  for (const auto& file : Files::List(exact.parent_path())) {
    if (file.stem() == exact.filename()) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Read(std::string_view path) {
  const auto file = Find(path);
  return file ? Files::Read(*file) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view path) {
  const auto file = Find(path);
  return file ? Files::ReadBytes(*file) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
  std::vector<std::string> paths;
  if (!StaysInside(folder)) return paths;
  // Joined to `folder` again rather than to the full path, so that each result can be passed to
  // Find or Read.
  for (const auto& file : Files::List(Paths::Get().resources / folder)) paths.push_back(folder / file.filename());
  return paths;
}

}  // namespace engine::Resources
