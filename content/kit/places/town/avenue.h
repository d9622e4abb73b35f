#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// A road 10 m wide between pastel terraces, along z from -32 to 59.
void Avenue(Scene& scene);
Atmosphere AvenueDay();

}  // namespace kit::places
