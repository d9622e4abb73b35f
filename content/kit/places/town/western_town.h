#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// The dusty main street of a frontier town, along z from -12 to 36. The boardwalk on the -x side begins at
/// x = -4; the other side is clear out to x = 8, for a camera to swing through.
void WesternTown(Scene& scene);
Atmosphere HighNoon();

}  // namespace kit::places
