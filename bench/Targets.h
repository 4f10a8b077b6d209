#pragma once

#include "Readings.h"

namespace tesselko::bench {

// Prints each figure beside its target. False when one is missed or was not measured.
bool ReportAgainstTargets(const Readings& readings);

}  // namespace tesselko::bench
