#pragma once

#include "toolkit/input/drag_reporter.h"

/// Pans an object over its local x and z as the pointer drags, and lets it glide to rest.
class MapPanController final : public Component {
 public:
  Ref<DragReporter> dragReporter;
  Ref<Transform> dragTarget;
  float dragMult = 0.001f;  ///< Speed gained for each pixel dragged on a 900 x 1800 screen.
  Vec2 positionRange{0};    ///< How far x and z may go to either side.
  float maxSpeed = 0;       ///< Units a frame.
  float dampRate = 10;      ///< The share of its speed that it loses in a frame, per second of that frame.

  /// Puts the target over `tr`, as far as its range allows.
  void Focus(const Transform& tr);
  void onDrag(Vec2 dragAmount);

  void OnFirstFrame() override;
  void OnLateFrame() override;

 private:
  void PlaceWithinRange(Vec3 localPosition);

  Vec2 _resMult{0};
  Vec2 _velocity{0};
};
