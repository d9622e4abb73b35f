#pragma once

#include "content/kit/set/set.h"
#include "platform/particles/particle_system.h"

namespace kit {

/// The stars that fly from a figure's head after a knock. They wait for `Play`.
Ref<ParticleSystem> DizzyStars(const Figure& figure);

/// Gives the stuntman such stars when he falls, for a level whose script does not play them.
void DizzyAfterFall(Set& set);

}  // namespace kit
