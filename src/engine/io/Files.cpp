#include "engine/io/Files.h"

#include <algorithm>
#include <fstream>

#include <fmt/core.h>

namespace engine::Files {
namespace {

// File systems allow 255 bytes; the rest is room for a caller's prefix and extension.
constexpr std::size_t LongestNameBytes = 200;
constexpr std::size_t KeptBytesOfLongName = 160;

template <class Buffer>
std::optional<Buffer> ReadAs(const std::filesystem::path& file) {
  if (!Exists(file)) return std::nullopt;
  // Measured through the open stream: the name may pass to a newer file at any moment.
  std::ifstream stream{file, std::ios::binary | std::ios::ate};
  const std::streamoff size = stream.tellg();
  if (size < 0) return std::nullopt;

  Buffer buffer(static_cast<std::size_t>(size), 0);
  if (!stream.seekg(0).read(reinterpret_cast<char*>(buffer.data()), size)) return std::nullopt;
  return buffer;
}

bool IsPlain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// 128-bit FNV-1a. Names on disk depend on it, so it never changes.
std::string Hash(std::string_view text) {
  using Wide = unsigned __int128;
  constexpr Wide Prime = Wide{1} << 88 | 0x13B;
  Wide hash = Wide{0x6C62272E07BB0142} << 64 | 0x62B821756295C58D;
  for (const unsigned char byte : text) hash = (hash ^ byte) * Prime;
  return fmt::format("{:032x}", hash);
}

}  // namespace

bool Exists(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(file, ignored);
}

std::optional<std::string> Read(const std::filesystem::path& file) {
  return ReadAs<std::string>(file);
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& file) {
  return ReadAs<std::vector<std::uint8_t>>(file);
}

FileResult Write(const std::filesystem::path& file, std::string_view content) {
  AtomicFile writer{file};
  writer.Append(content);
  return writer.Commit();
}

FileResult Write(const std::filesystem::path& file, std::span<const std::uint8_t> content) {
  return Write(file, std::string_view{reinterpret_cast<const char*>(content.data()), content.size()});
}

bool Remove(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::remove(file, error);
  return !error;
}

FileResult KeepAside(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::rename(file, file.string() + ".damaged", error);
  if (error) return {fmt::format("Cannot move {} aside: {}", file.string(), error.message()), error};
  return {};
}

std::vector<std::filesystem::path> List(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator entry{folder, error}, end; !error && entry != end; entry.increment(error)) {
    if (Exists(entry->path()) && !IsTemporary(entry->path())) files.push_back(entry->path());
  }
  std::ranges::sort(files);
  return files;
}

std::string SafeName(std::string_view text) {
  // Neither a lone '%' nor a '~' comes out of escaping, so these two forms meet no other name.
  if (text.empty()) return "%";

  std::string name;
  for (const char c : text) {
    if (IsPlain(c) || (c == '.' && !name.empty())) {
      name += c;
    } else {
      name += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  if (name.size() <= LongestNameBytes) return name;
  return name.substr(0, KeptBytesOfLongName) + '~' + Hash(text);
}

}  // namespace engine::Files
