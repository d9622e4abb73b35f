#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// A pitch on the ice, among snowy pines and mountains. Its goal line is at `goalZ`, at its +z end.
void FrozenLake(Scene& scene, float goalZ);
Atmosphere WinterMorning();

}  // namespace kit::places
