#pragma once

#include <span>

#include "cutter/Edge.h"

namespace tesselko {

// How edges are authored: a point that the cut passes through, and the way it is going there.
struct EdgeKnot {
  Vec2 position;
  // Counter-clockwise from the positive x axis.
  float headingDegrees = 0.0f;
};

// The smooth, measured edge through `knots`. Between two knots it comes as close to a circular arc as it can.
Edge EdgeThrough(std::span<const EdgeKnot> knots);

}  // namespace tesselko
