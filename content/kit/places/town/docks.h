#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// A container port at sundown. A haul road runs along z through the origin, and a lane crosses it along x.
void Docks(Scene& scene);
Atmosphere HarbourSundown();

}  // namespace kit::places
