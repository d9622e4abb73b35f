#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// An athletics ground whose track runs along z, with full stands on its -x side and at both ends. Among them
/// stands a dark scoreboard, at `scoreboardZ`, which makes a calm background.
void Stadium(Scene& scene, float scoreboardZ);
Atmosphere StadiumDay();

}  // namespace kit::places
