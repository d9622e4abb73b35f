#include "platform/render/geometry/polygon.h"

#include <algorithm>
#include <numeric>

namespace polygon {
namespace {

/// Positive when the three points run anticlockwise.
float TwiceTheArea(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether the corner at `b` can be cut off: it points outward and holds no other point of the outline.
bool IsEar(Vec2 a, Vec2 b, Vec2 c, std::span<const Vec2> outline) {
  return TwiceTheArea(a, b, c) >= 0 && std::ranges::none_of(outline, [&](Vec2 point) {
           return point != a && point != b && point != c && TwiceTheArea(a, b, point) > 0 &&
                  TwiceTheArea(b, c, point) > 0 && TwiceTheArea(c, a, point) >= 0;
         });
}

}  // namespace

std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline) {
  float area = 0;
  for (std::size_t i = 2; i < outline.size(); ++i)
    area += TwiceTheArea(outline[0], outline[i - 1], outline[i]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vec2> outline) {
  std::vector<std::uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<std::uint32_t, 3>> triangles;
  for (std::size_t i = 0; left.size() >= 3 && i < left.size();) {
    const std::array corner{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    if (IsEar(outline[corner[0]], outline[corner[1]], outline[corner[2]], outline)) {
      triangles.push_back(corner);
      left.erase(left.begin() + i);
      i = 0;
    } else {
      ++i;
    }
  }
  return triangles;
}

}  // namespace polygon
