/*
 * Writes a file through a temporary sibling that takes the target's name only after its bytes are
 * synced. The constructor opens the temporary, Append adds to it, and Commit syncs, closes and
 * renames it. They share `result`: the first failure stays there, stops later writes and comes
 * back from Commit.
 */
#include "engine/io/AtomicFile.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace engine {
namespace {

// No safe name starts with a dot, so a temporary file is never mistaken for a real one.
constexpr std::string_view TemporaryPrefix = ".writing-";
constexpr std::string_view TemporarySuffix = ".tmp";

std::error_code LastError() {
  return {errno, std::generic_category()};
}

// A bare "a.json" has an empty parent path, which cannot be created or opened as a folder, hence
// ".".
std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : ".";
}

// Makes a rename survive a power cut. Not every file system can, and the file is whole either way.
void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path targetFile) : target(std::move(targetFile)) {
  std::error_code error;
  std::filesystem::create_directories(FolderOf(target), error);
  if (error) {
    NoteFailure(error);
    return;
  }

  std::string name = FolderOf(target) / fmt::format("{}XXXXXX{}", TemporaryPrefix, TemporarySuffix);
  // Fills in the six X within `name` itself; the suffix length, 4, tells where they end.
  descriptor = mkostemps(name.data(), static_cast<int>(TemporarySuffix.size()), O_CLOEXEC);
  if (descriptor < 0) {
    NoteFailure(LastError());
    return;
  }
  temporary = std::move(name);
}

AtomicFile::~AtomicFile() {
  // After a successful Commit neither condition holds. If only the rename failed, the descriptor
  // is already -1 but the temporary still has to go.
  if (descriptor >= 0) close(descriptor);
  if (!temporary.empty()) unlink(temporary.c_str());
}

bool AtomicFile::IsTemporary(const std::filesystem::path& file) {
  const std::string name = file.filename();
  return name.starts_with(TemporaryPrefix) && name.ends_with(TemporarySuffix);
}

bool AtomicFile::Append(std::string_view bytes) {
  while (result && !bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno != EINTR) {
      NoteFailure(LastError());
    }
  }
  return static_cast<bool>(result);
}

FileResult AtomicFile::Commit() {
  if (!result) return result;
  // Syncing comes before the rename, or a crash could leave the target's name on incomplete
  // content. The descriptor is -1 before close runs, so the destructor cannot close it again.
  if (fsync(descriptor) != 0 || close(std::exchange(descriptor, -1)) != 0 ||
      rename(temporary.c_str(), target.c_str()) != 0) {
    NoteFailure(LastError());
    return result;
  }
  temporary.clear();
  SyncFolder(FolderOf(target));
  return result;
}

void AtomicFile::NoteFailure(std::error_code reason) {
  result = {fmt::format("Cannot write {}: {}", target.string(), reason.message()), reason};
}

}  // namespace engine
