#pragma once

#include "platform/math/vector.h"

/// A half-line through the world.
struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  ///< Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};
