#pragma once

#include <initializer_list>

#include "content/kit/figure/figure.h"

namespace kit {

/// Lets the IK targets of limbs that have no handle ride on their own tips. Those limbs then follow the
/// animation even while a level gives their constraints weight, as the pose levels' fade does.
inline void LeaveToAnimation(const Figure& figure, std::initializer_list<FigureLimb> limbs) {
  for (const FigureLimb limb : limbs) figure.Rig(limb).target->SetParent(figure.Rig(limb).bone);
}

}  // namespace kit
