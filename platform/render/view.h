#pragma once

#include "platform/math/vector.h"

/// A point of view on the world, and the screen that it fills.
struct View {
  Vec2 screenSize{540, 960};  ///< Pixels.
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  bool orthographic = false;

  /// Half of the height that is in view: in metres when orthographic, and else at a depth of one metre.
  float halfHeight = 0.577f;

  float nearClip = 0.3f;
  float farClip = 500;

  /// Pixels from the bottom left in x and y, and the depth in front of the eye in z.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 pixelAndDepth) const;

  /// Half of the width and height that are in view at `depth`, in metres.
  Vec2 HalfSizeAt(float depth) const;

  /// From the world to the cube from -1 to 1 that is drawn.
  Mat4 WorldToClip() const;
};
