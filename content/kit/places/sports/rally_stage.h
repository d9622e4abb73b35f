#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// A gravel road along z through an alpine meadow, 5.5 m wide, with its starting arch at `startZ`.
void RallyStage(Scene& scene, float startZ);
Atmosphere AlpineDay();

}  // namespace kit::places
