#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// A lawn laid out for a birthday, with a tree on the left from whose bough a rope hangs down to `ropeEnd`.
void PartyGarden(Scene& scene, Vec3 ropeEnd);
Atmosphere PartyAfternoon();

}  // namespace kit::places
