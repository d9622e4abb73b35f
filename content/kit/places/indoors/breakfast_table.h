#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// A giant's table, laid with a check cloth and with bottles, cheese and cups taller than a man.
void BreakfastTable(Scene& scene);
Atmosphere KitchenLight();

}  // namespace kit::places
