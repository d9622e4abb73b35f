#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// The meadow below a castle, with two sand lanes along z at x = ±`laneX` and the crowd on either side.
void Tiltyard(Scene& scene, float laneX);
Atmosphere TournamentMorning();

}  // namespace kit::places
