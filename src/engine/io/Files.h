#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/AtomicFile.h"

// Whole files, from any thread. Nothing here throws or logs: failures are values.
//
//   if (const auto written = Files::Write(folder / Files::SafeName(id), text); !written) Log::Error("{}",
//   written.error);
namespace engine::Files {

bool Exists(const std::filesystem::path& file);

// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& file);

// Makes the folder, writes under a temporary name, syncs and renames: a reader, or the next launch after a crash,
// finds the old content or the new and never a part.
FileResult Write(const std::filesystem::path& file, std::string_view content);
FileResult Write(const std::filesystem::path& file, std::span<const std::uint8_t> content);

// True when the file is gone, also if it never was there.
bool Remove(const std::filesystem::path& file);

// Moves a file that cannot be understood out of the way of the next write, to "<name>.damaged".
FileResult KeepAside(const std::filesystem::path& file);

// The files directly in `folder`, sorted by name, without temporary ones. A missing folder has none.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

// Whether this is the name of a write under way, or of one that a crash cut short.
inline bool IsTemporary(const std::filesystem::path& file) {
  return AtomicFile::IsTemporary(file);
}

// A file name for text from outside. Letters, digits, '-', '_' and any '.' but a leading one pass unchanged and every
// other byte becomes "%XX", so two texts never share a name and no name leaves its folder. A name too long for the
// file system is cut and ends in a hash of the whole text.
std::string SafeName(std::string_view text);

}  // namespace engine::Files
