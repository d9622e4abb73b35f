#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// A lawn with an aisle along z, which leads between the guests' chairs to an arch of roses at `archZ`.
void WeddingGarden(Scene& scene, float archZ);
Atmosphere WeddingSunset();

}  // namespace kit::places
