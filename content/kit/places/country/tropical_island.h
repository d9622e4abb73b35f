#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// A torchlit boardwalk along z towards a volcano, with the sun going down in the sea on its left and a surf
/// shack at z = -17.
void TropicalIsland(Scene& scene);
Atmosphere IslandSunset();

}  // namespace kit::places
