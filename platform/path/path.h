#pragma once

#include <utility>

#include "platform/engine/event.h"
#include "platform/path/bezier_path.h"
#include "platform/scene/component.h"

/// A way through the scene for something to follow. It lies in world space, wherever its object is.
///
/// A distance before the start or past the end gives that end.
class Path final : public Component {
 public:
  Path() = default;
  explicit Path(BezierPath curve) : _curve(std::move(curve)) {}

  float Length() const { return _curve.Length(); }
  Vec3 PointAt(float distance) const { return _curve.PointAt(distance); }
  Vec3 DirectionAt(float distance) const { return _curve.DirectionAt(distance); }
  Quat RotationAt(float distance) const { return _curve.RotationAt(distance); }
  /// How far along the path it comes nearest to `point`.
  float ClosestDistance(Vec3 point) const { return _curve.ClosestDistance(point); }

  void SetCurve(BezierPath curve) {
    _curve = std::move(curve);
    updated.Raise();
  }

  /// Raised when the path has taken a new shape.
  Event<> updated;

 private:
  BezierPath _curve;
};
