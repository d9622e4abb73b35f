#pragma once

#include "content/kit/set/set.h"

namespace kit {

/// An extra who watches the stunt from `at`, claps when it is won and cannot bear to look after a fall.
/// `turn` is in degrees to the right from facing +z.
Figure Onlooker(Set& set, const Look& look, Vec3 at, float turn);

}  // namespace kit
