#pragma once

#include "platform/scene/scene.h"

namespace kit {

struct FinishLineSettings {
  Vec3 at{0};  ///< Its middle, on the floor.
  float width = 3;
  float heading = 0;  ///< Of the path that it crosses, in degrees about y.
};

/// A chequered strip across the path, where a stunt ends.
void FinishLine(Scene& scene, const FinishLineSettings& line);

}  // namespace kit
