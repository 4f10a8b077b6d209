#pragma once

#include "services/DesktopOpener.h"
#include "services/share/ShareSheet.h"

namespace tesselko {

// Opens the picture in the desktop's viewer, from where it can be sent on.
class LocalShareSheet final : public ShareSheet {
public:
  explicit LocalShareSheet(bool headless) : opener(headless) {}

  void ShareImage(const std::filesystem::path& file) override { opener.Open(std::filesystem::absolute(file)); }
  const std::vector<std::string>& Requests() const { return opener.Requests(); }

private:
  DesktopOpener opener;
};

}  // namespace tesselko
