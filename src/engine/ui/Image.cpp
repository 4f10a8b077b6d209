/*
 * Builds an image's quads in one of two ways. A sprite with a border becomes a grid of up to nine
 * slices, and the shape and fill settings play no part. Otherwise there is one shaped quad, which
 * a fill below 1 then replaces with just the part that shows.
 */
#include "engine/ui/Image.h"

#include <array>

namespace engine {
namespace {

using Quad = std::array<Vertex, 4>;

// The vertex at a point of an upright quad, given as shares of its width and height.
Vertex VertexAt(const Quad& quad, Vec2 share) {
  const auto mix = [share](Vec2 bottomLeft, Vec2 topRight) { return bottomLeft + (topRight - bottomLeft) * share; };
  Vertex vertex = quad[0];
  vertex.position = mix(quad[0].position, quad[2].position);
  vertex.uv0 = mix(quad[0].uv0, quad[2].uv0);
  // The first half of uv1 is the offset from the box's centre and varies over the quad; the rest
  // is its half size, equal at the corners, so it is copied.
  vertex.uv1 = {mix(Vec2{quad[0].uv1}, Vec2{quad[2].uv1}), quad[0].uv1.z, quad[0].uv1.w};
  return vertex;
}

// Where a clock's hand, `turns` past twelve, leaves the unit square.
Vec2 RimPoint(float turns) {
  // Sine for x and cosine for y make 0 point up and turn clockwise: a quarter turn gives (1, 0.5).
  const Vec2 direction{std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi)};
  // Dividing by the longer component pushes the point from the circle out to the square's edge, so
  // an eighth of a turn lands on the corner (1, 1).
  return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::BuildQuads(const Rect& rect, std::vector<Vertex>& vertices) const {
  if (rect.IsEmpty() || fillAmount <= 0) return;
  if (sprite.border != Insets{}) return AddSlices(rect, vertices);

  Rect box = rect;
  if (preserveAspect && sprite) {
    const Vec2 room = rect.Size() / sprite.size;
    // The tighter axis decides: a 100x50 sprite in 200x200 has room (2, 4) and becomes 200x100.
    box = Rect::FromCenterSize(rect.Center(), sprite.size * std::min(room.x, room.y));
  }
  AddShapedQuad(vertices, box, sprite.uv);
  // An empty box adds no vertices, and CutToFill reads four.
  if (fillAmount < 1 && !vertices.empty()) CutToFill(vertices);
}

void Image::AddSlices(const Rect& rect, std::vector<Vertex>& vertices) const {
  const Vec2 low{sprite.border.left, sprite.border.bottom};
  const Vec2 high{sprite.border.right, sprite.border.top};
  // Borders that would overlap shrink together, which keeps round corners round.
  const Vec2 room = rect.Size() / glm::max(low + high, Vec2{1e-3f});
  // Borders of 30 and 30 in a width of 40 give 40 / 60, so each is drawn 20 wide.
  const float shrink = std::min({1.0f, room.x, room.y});

  const std::array cuts{rect.Min(), rect.Min() + low * shrink, rect.Max() - high * shrink, rect.Max()};
  // These cuts use the unshrunk borders, so a shrunken corner still shows its whole art.
  const std::array uvCuts{sprite.uv.Min(), sprite.uv.PointAt(low / sprite.size),
                          sprite.uv.PointAt(1.0f - high / sprite.size), sprite.uv.Max()};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [=](const std::array<Vec2, 4>& at) {
        return Rect::FromMinMax({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
      };
      if (!cell(cuts).IsEmpty()) AddQuad(vertices, cell(cuts), cell(uvCuts));
    }
  }
}

void Image::CutToFill(std::vector<Vertex>& vertices) const {
  const Quad whole{vertices[0], vertices[1], vertices[2], vertices[3]};
  vertices.clear();
  const auto add = [&](std::initializer_list<Vec2> corners) {
    for (const Vec2& corner : corners) vertices.push_back(VertexAt(whole, corner));
  };

  switch (fillMethod) {
    case FillMethod::LeftToRight:
      return add({{0, 0}, {0, 1}, {fillAmount, 1}, {fillAmount, 0}});
    case FillMethod::BottomToTop:
      return add({{0, 0}, {0, fillAmount}, {1, fillAmount}, {1, 0}});
    case FillMethod::ClockwiseFromTop:
      // Each pass covers up to a quarter turn, with its middle point on a corner of the square. At
      // 0.3 the second pass starts at 0.25 and both later points stop at 0.3, which leaves a
      // triangle.
      for (float start = 0; start < fillAmount; start += 0.25f) {
        const auto rim = [&](float turns) { return RimPoint(std::min(start + turns, fillAmount)); };
        add({{0.5f, 0.5f}, rim(0), rim(0.125f), rim(0.25f)});
      }
  }
}

}  // namespace engine
