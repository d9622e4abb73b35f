#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// From the middle of the gateway to each of its posts.
inline constexpr float kPrisonGateHalfWidth = 1.4f;

/// A yard along z, with a block of cells on its left, that ends in an empty gateway at `gateZ`. To the right
/// of that the wall has a gap with low wire in it, through which a camera can pass.
void PrisonYard(Scene& scene, float gateZ);
/// A floodlit night.
Atmosphere PrisonNight();

}  // namespace kit::places
