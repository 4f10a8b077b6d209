#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace tesselko {

// "30%": rounded up, and never below 1, since a picture that was begun should look it. In whole numbers because the
// float 0.3 times 100 lies above 30.
inline std::string ProgressText(std::int64_t placedCount, std::int64_t totalCount) {
  const std::int64_t percent = totalCount > 0 ? (placedCount * 100 + totalCount - 1) / totalCount : 0;
  return std::to_string(std::max<std::int64_t>(percent, 1)) + "%";
}

}  // namespace tesselko
