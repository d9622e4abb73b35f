#pragma once

#include <array>

#include "platform/math/vector.h"

/// A rectangle of the interface as it shows on the screen, in pixels from the bottom left.
struct ScreenQuad {
  Vec2 Center() const { return (corners[0] + corners[2]) / 2.f; }
  /// The corners of the upright box around it.
  Vec2 Min() const;
  Vec2 Max() const;
  /// A quad without area, such as that of a rectangle at scale 0, contains nothing.
  bool Contains(Vec2 point) const;

  std::array<Vec2, 4> corners{};  ///< Bottom left, bottom right, top right and top left, before any turn.
};

/// Where a piece of interface has been laid out: a rectangle in a plane of its own.
struct Placement {
  /// The point at those shares of the width and height, from the bottom left.
  Vec2 At(Vec2 share) const { return min + size * share; }
  Vec2 Center() const { return At(Vec2(0.5f)); }
  /// It has no area when the rectangle is in the world and not in front of the main camera.
  ScreenQuad OnScreen() const;

  Mat4 matrix{1};  ///< From the plane to screen pixels, or to the world.
  Vec2 min{0};
  Vec2 size{0};
  bool isInWorld = false;
};
