#pragma once

#include "platform/particles/particle_effect.h"

/// Ready-made effects at the scale of a person, to use as they are or to adjust.
namespace effects {

/// A fountain of coloured paper that flutters down.
ParticleEffect Confetti();

/// A round cloud of dust or smoke.
ParticleEffect Puff(Color color = kWhite);

/// Bright streaks that fly every way.
ParticleEffect Sparks(Color color = Rgb(0xffd53d));

/// Hearts that float up for two seconds.
ParticleEffect Hearts();

/// Flames that burn until they are stopped.
ParticleEffect Fire();

/// `effect` as an even stream of `rate` particles a second that goes on until it is stopped.
ParticleEffect Steady(ParticleEffect effect, float rate);

}  // namespace effects
