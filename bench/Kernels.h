#pragma once

#include "Readings.h"

// The figures that need no running game: D, the yardstick of all other times, and the cut.
namespace tesselko::bench::Kernels {

// Once, before the first Measure.
void Register();
// Takes about a third of a second.
void Measure(Readings& readings);

}  // namespace tesselko::bench::Kernels
