#pragma once

#include <string>

#include "content_server/Rendition.h"

namespace tesselko::server {

// The bytes of the file that `rendition` describes. Throws when its source cannot be read or decoded.
std::string Render(const Rendition& rendition);

}  // namespace tesselko::server
