#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// True when the operation worked.
struct [[nodiscard]] FileResult {
  // Names the file and the reason; empty on success.
  std::string error;
  std::error_code reason;

  explicit operator bool() const { return error.empty(); }
};

// A file that appears whole or not at all. It grows under a temporary name beside its target, and Commit syncs and
// renames it; dropped before that, it leaves no trace. Files::Write does all this in one call.
class AtomicFile {
public:
  // Makes the target's folder. A failure here or in Append is reported by Commit.
  explicit AtomicFile(std::filesystem::path target);
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  ~AtomicFile();

  // Whether this is the name of a write under way, or of one that a crash cut short.
  static bool IsTemporary(const std::filesystem::path& file);

  // False once anything has failed.
  bool Append(std::string_view bytes);
  FileResult Commit();

private:
  void NoteFailure(std::error_code reason);

  std::filesystem::path target;
  std::string temporary;
  int descriptor = -1;
  FileResult result;
};

}  // namespace engine
