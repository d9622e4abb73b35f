#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// A baseball field whose last base line runs along z to the home plate at `homeZ`. The diamond lies
/// towards -x.
void Ballpark(Scene& scene, float homeZ);
Atmosphere BallparkEvening();

}  // namespace kit::places
