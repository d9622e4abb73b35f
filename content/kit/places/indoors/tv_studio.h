#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// A game show's round stage about `middle`, with a runway along z, neon arches at both ends and an audience.
void TvStudio(Scene& scene, Vec3 middle);
Atmosphere StudioLight();

}  // namespace kit::places
