#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// A paved lane along z on washing day: pastel houses on the left, and on the right a high, solid wall whose
/// face is at x = `wall`.
void BackLane(Scene& scene, float wall);
Atmosphere WashingDay();

}  // namespace kit::places
