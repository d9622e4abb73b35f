#pragma once

#include <initializer_list>

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// A floor with a one-metre grid, and bare blocks where scenery would be. Crosses of tape mark those z
/// coordinates on the line x = 0.
void RehearsalStage(Scene& scene, std::initializer_list<float> marks);
Atmosphere WorkLight();

}  // namespace kit::places
