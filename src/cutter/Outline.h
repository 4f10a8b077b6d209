#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "cutter/Polygon.h"

// Geometry of one closed outline: points that run clockwise, y up, without repeating the first.
namespace tesselko::Outline {

// Samples each side `pointsPerEdge` times, evenly along its length. Straight runs shrink to their two ends.
std::vector<Vec2> Sample(const Polygon& polygon, int pointsPerEdge);

// Pushes every corner outward along its bisector.
std::vector<Vec2> Widen(std::span<const Vec2> outline, float distance);

// Clockwise triangles, three indices each, by ear clipping. An outline that crosses itself is only partly covered.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline);

}  // namespace tesselko::Outline
