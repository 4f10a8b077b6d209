#pragma once

#include <string>
#include <vector>

namespace tesselko {

// Hands files and addresses to whatever program the desktop has for them.
class DesktopOpener {
public:
  // A headless one only records.
  explicit DesktopOpener(bool headless) : headless(headless) {}

  // No shell sees `target`. A failure is logged.
  void Open(std::string target);
  const std::vector<std::string>& Requests() const { return requests; }

private:
  bool headless;
  std::vector<std::string> requests;
};

}  // namespace tesselko
