/*
 * Hands addresses to the desktop's opener and lets the requests made be read back.
 */
#pragma once

#include "services/DesktopOpener.h"
#include "services/url/UrlOpener.h"

namespace tesselko {

class LocalUrlOpener final : public UrlOpener {
public:
  explicit LocalUrlOpener(bool headless) : opener(headless) {}

  void Open(const std::string& url) override { opener.Open(url); }
  const std::vector<std::string>& Requests() const { return opener.Requests(); }

private:
  DesktopOpener opener;
};

}  // namespace tesselko
