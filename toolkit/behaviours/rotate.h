#pragma once

#include "platform/scene/component.h"

/// Turns its object about its forward axis, evenly even when frames are not: a loading spinner.
class Rotate final : public Component {
 public:
  float rotateSpeed = 360;  ///< Degrees a second, read once on the first frame.

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Vec3 _rotate = kZero;
};
