/*
 * Lists the corners of ready-made icons. They do not all run the same way round, which
 * `Image::PaintPolygon` evens out.
 */
#include "platform/ui/outline.h"

#include "platform/math/scalar.h"

namespace outline {

std::vector<Vec2> Star() {
  constexpr int kCorners = 10;
  std::vector<Vec2> corners;
  for (int corner = 0; corner < kCorners; ++corner) {
    // Even corners are tips and odd ones notches. Corner 0 is the top tip at (0.5, 1), and the
    // rest follow clockwise.
    const float radians = 2 * kPi * corner / kCorners;
    const float radius = corner % 2 == 0 ? 0.5f : 0.26f;
    corners.push_back(Vec2(0.5f) + radius * Vec2(std::sin(radians), std::cos(radians)));
  }
  return corners;
}

std::vector<Vec2> CheckMark() {
  return {{0, 0.46f}, {0.38f, 0.08f}, {1, 0.74f}, {0.83f, 0.91f}, {0.38f, 0.43f}, {0.17f, 0.63f}};
}

std::vector<Vec2> RightArrow() {
  return {{0, 0.3f}, {0.5f, 0.3f}, {0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0.5f, 0.7f}, {0, 0.7f}};
}

// Mirroring also reverses the direction in which the corners run.
std::vector<Vec2> LeftArrow() {
  std::vector<Vec2> corners = RightArrow();
  for (Vec2& corner : corners) corner.x = 1 - corner.x;
  return corners;
}

}  // namespace outline
