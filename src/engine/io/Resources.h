#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files shipped with the program, by their path in the resource folder: "shaders/blur.frag". The extension may
// be left out ("GameJson/JourneyStepJson"). A path that would leave the folder names nothing, so one may be built from
// outside text. Main thread only: a worker is handed the result of Find.
namespace engine::Resources {

std::optional<std::filesystem::path> Find(std::string_view path);

inline bool Exists(std::string_view path) {
  return Find(path).has_value();
}

std::optional<std::string> Read(std::string_view path);
std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view path);

// The resource paths of the files directly in `folder`, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace engine::Resources
