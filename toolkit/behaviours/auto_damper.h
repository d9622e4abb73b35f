#pragma once

#include "toolkit/behaviours/overlap_detection.h"

/// Slows down the bodies inside a trigger, like deep mud.
class AutoDamper final : public Component {
 public:
  Ref<OverlapDetection> ovDetect;  ///< The one on the same object, unless set.
  float retainRate = 0.65f;        ///< The share of its speed that a body keeps in each physics step.
  bool shouldDamp = true;
  bool shouldDampRotation = false;

  void OnFirstFrame() override;
  void OnPhysicsStep() override;
};
