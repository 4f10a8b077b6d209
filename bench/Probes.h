#pragma once

// What the process can find out about itself. Only differences between two readings of a clock or a count have meaning.
namespace tesselko::bench::Probes {

double WallMilliseconds();

// These three are of the calling thread.
double CpuMilliseconds();
long Allocations();
long PicturesDecoded();

double ResidentMebibytes();
double PeakResidentMebibytes();

}  // namespace tesselko::bench::Probes
