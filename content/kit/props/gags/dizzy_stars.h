#pragma once

#include "content/kit/figure/figure.h"
#include "platform/particles/particle_system.h"

namespace kit {

/// The stars that fly from a figure's head after a knock. They wait for `Play`.
Ref<ParticleSystem> DizzyStars(const Figure& figure);

}  // namespace kit
