#pragma once

#include "content/kit/set/set.h"
#include "game/sequencer/stuntman_behaviour.h"

namespace kit {

/// Puts the stuntman on his path with a sequencer that poses `limbs` and lets him go limp at any hazard.
/// Its steps, and the cues that go from one to the next, are left to the scene.
Ref<ostaryn::StuntmanBehaviour> CastOnSequencer(Set& set, const Role& role, const Taluvex::Limbs& limbs);

}  // namespace kit
