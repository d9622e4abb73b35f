#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// Grassland with a dirt road along z, which ends 15 m short of a railway that crosses it at `railwayZ`.
void Prairie(Scene& scene, float railwayZ);
/// A clear evening, against whose deep sky whatever glows stands out.
Atmosphere PrairieDusk();

}  // namespace kit::places
