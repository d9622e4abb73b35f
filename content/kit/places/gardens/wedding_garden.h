#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// A lawn with an aisle along z, which leads between the guests to a round floor at `altarZ`. Beyond that
/// stand an arch of roses, a tall hedge and the chapel.
void WeddingGarden(Scene& scene, float altarZ);
Atmosphere WeddingSunset();

}  // namespace kit::places
