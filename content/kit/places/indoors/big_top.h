#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// The inside of a circus tent around `middle`: a sawdust ring 20 m in radius with a starry runway along z,
/// the audience, and bunting.
void BigTop(Scene& scene, Vec3 middle);
Atmosphere Limelight();

}  // namespace kit::places
