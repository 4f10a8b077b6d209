#include "cutter/Outline.h"

#include <algorithm>
#include <numeric>

namespace tesselko::Outline {
namespace {

// Two steps whose directions have a larger cosine than this count as one straight run.
constexpr float StraightCosine = 0.9999f;

// Strictly inside a clockwise triangle.
bool PointInTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a - c, point - c) < 0.0f && Cross(b - a, point - a) < 0.0f && Cross(c - b, point - b) < 0.0f;
}

void FillEdgePoints(const Edge& edge, int count, std::vector<Vec2>& points) {
  const std::size_t first = points.size();
  const float step = edge.TotalLength() / static_cast<float>(count - 1);
  std::size_t segment = 0;
  float along = 0.0f;
  for (int sample = 0; sample < count; ++sample, along += step) {
    while (along > edge.segmentsLength[segment] && segment + 1 < edge.segmentsLength.size()) {
      along -= edge.segmentsLength[segment++];
    }
    const float length = edge.segmentsLength[segment];
    const Vec2 point = edge.GetBezierPoint(segment, along < length ? along / length : 1.0f);

    if (points.size() >= first + 2) {
      const Vec2 last = points.back();
      const Vec2 heading = glm::normalize(last - points[points.size() - 2]);
      if (glm::dot(heading, glm::normalize(point - last)) > StraightCosine) points.pop_back();
    }
    points.push_back(point);
  }
}

// What is left of an outline as its ears come off.
class EarClipper {
public:
  explicit EarClipper(std::span<const Vec2> outline) : outline(outline), ring(outline.size()) {
    std::iota(ring.begin(), ring.end(), 0u);
    for (std::size_t at = 0; at < ring.size(); ++at) {
      if (!IsConvex(at)) dents.push_back(ring[at]);
    }
  }

  // Always clips the first ear of the ring. Clipping changes only the two corners beside the ear, so the search
  // goes on from there.
  std::vector<std::uint32_t> ClipAll() {
    std::vector<std::uint32_t> triangles;
    triangles.reserve(3 * (ring.size() - 2));
    std::size_t at = 0;
    while (ring.size() > 3 && at < ring.size()) {
      if (!IsEar(at)) {
        ++at;
        continue;
      }
      triangles.insert(triangles.end(), {ring[Previous(at)], ring[at], ring[Next(at)]});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
      if (at == ring.size()) at = 0;
      ForgetDentIfFilled(at);
      ForgetDentIfFilled(Previous(at));
      if (at > 0) --at;
    }
    triangles.insert(triangles.end(), ring.begin(), ring.begin() + 3);
    return triangles;
  }

private:
  std::size_t Next(std::size_t at) const { return at + 1 == ring.size() ? 0 : at + 1; }
  std::size_t Previous(std::size_t at) const { return (at == 0 ? ring.size() : at) - 1; }
  Vec2 Point(std::size_t at) const { return outline[ring[at]]; }

  bool IsConvex(std::size_t at) const {
    return Cross(Point(Previous(at)) - Point(at), Point(Next(at)) - Point(at)) >= 0.0f;
  }

  // A triangle that holds any corner of a simple outline holds a dent, so only those are tested.
  bool IsEar(std::size_t at) const {
    if (!IsConvex(at)) return false;
    const Vec2 a = Point(Previous(at));
    const Vec2 b = Point(at);
    const Vec2 c = Point(Next(at));
    return std::ranges::none_of(dents, [&](std::uint32_t dent) { return PointInTriangle(outline[dent], a, b, c); });
  }

  void ForgetDentIfFilled(std::size_t at) {
    if (!IsConvex(at)) return;
    const auto dent = std::ranges::lower_bound(dents, ring[at]);
    if (dent != dents.end() && *dent == ring[at]) dents.erase(dent);
  }

  std::span<const Vec2> outline;
  std::vector<std::uint32_t> ring;
  // The concave corners, in ascending order.
  std::vector<std::uint32_t> dents;
};

}  // namespace

std::vector<Vec2> Sample(const Polygon& polygon, int pointsPerEdge) {
  std::vector<Vec2> outline;
  if (pointsPerEdge < 2) return outline;
  outline.reserve(static_cast<std::size_t>(pointsPerEdge) * Polygon::EdgeCount);
  for (const Edge& edge : polygon.edges) {
    FillEdgePoints(edge, pointsPerEdge, outline);
    outline.pop_back();  // The next side begins with it.
  }
  return outline;
}

std::vector<Vec2> Widen(std::span<const Vec2> outline, float distance) {
  std::vector<Vec2> widened(outline.begin(), outline.end());
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 before = outline[(i + outline.size() - 1) % outline.size()];
    const Vec2 after = outline[(i + 1) % outline.size()];
    // The bisector as the normal of the mean heading: this form stays exact where the outline is nearly straight.
    const Vec2 heading = glm::normalize(glm::normalize(outline[i] - before) + glm::normalize(after - outline[i]));
    widened[i] += Vec2(-heading.y, heading.x) * distance;
  }
  return widened;
}

std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline) {
  if (outline.size() < 3) return {};
  return EarClipper(outline).ClipAll();
}

}  // namespace tesselko::Outline
