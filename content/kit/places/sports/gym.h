#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// A school's sports hall around `middle`, 22 m wide and 40 m along z, with a basketball court and a crowd.
void Gym(Scene& scene, Vec3 middle);
Atmosphere GymLight();

}  // namespace kit::places
