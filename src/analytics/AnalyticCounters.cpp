/*
 * Raises counters and claims once-only marks, both as integers in the preferences.
 */
#include "analytics/AnalyticCounters.h"

#include <algorithm>
#include <limits>

#include "Tesselko.h"
#include "engine/io/Preferences.h"

namespace tesselko::AnalyticCounters {

int Raise(std::string_view counter) {
  // Capping before adding keeps a counter at the largest int there instead of overflowing.
  const int count = std::min(Preferences::GetInt(counter), std::numeric_limits<int>::max() - 1) + 1;
  Preferences::SetInt(counter, count);
  return count;
}

bool ClaimOnce(std::string_view key) {
  if (Preferences::GetInt(key) != 0) return false;
  Preferences::SetInt(key, 1);
  return true;
}

}  // namespace tesselko::AnalyticCounters
