#pragma once

#include "content/kit/figure/figure.h"

namespace kit {

/// Throws a limp figure as one piece, where a push on the hips alone would only fold it up. `velocity` is in
/// metres a second, and `spin` in radians a second about its hips; both add to the motion that it has.
void Tumble(const Figure& figure, Vec3 velocity, Vec3 spin);

}  // namespace kit
