#pragma once

#include "platform/scene/component.h"

/// Scrolls an object without end, jumping back each time it has gone `repeatLength` far.
class ScrollRepeater final : public Component {
 public:
  Vec3 scrollVelocity{-1, 0, 0};  ///< Units a second.
  float repeatLength = 100;
  Ref<Transform> scrollTarget;
  Vec3 displacement = kZero;  ///< The present offset, for reading only.

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Vec3 _initialPosition = kZero;
};
