#pragma once

#include "platform/math/vector.h"

/// Where a camera stands and what it sees, told from the point that it looks at.
struct Shot {
  static Shot Between(Vec3 position, Vec3 focus, float fieldOfView);

  Quat Rotation() const { return Euler({pitch, yaw, 0}); }
  Vec3 Position() const { return focus + Rotation() * kBack * distance; }

  Vec3 focus = kZero;
  float yaw = 0;    ///< 0 looks along z, 90 along x.
  float pitch = 0;  ///< Positive looks down.
  float distance = 1;
  float fieldOfView = 50;
};

/// The shot `share` of the way from one to the other. It swings around the focus, never through it.
Shot Blend(const Shot& from, const Shot& to, float share);
