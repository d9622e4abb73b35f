#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// A stage set for a moonlit lake. It runs along z from the backcloth at z = -9 to the footlights, and the
/// auditorium lies beyond those. A pair of curtains at `wingsZ` hides whatever is behind them past x = ±2.3.
/// Spotlights fall on the origin, between those curtains, and on `bowZ`, where the piece ends.
void Theatre(Scene& scene, float wingsZ, float bowZ);
Atmosphere Footlights();

}  // namespace kit::places
