#pragma once

#include "content/kit/set/prop.h"

namespace kit {

/// A paper donkey a metre long, in its two states.
struct PinataDonkey {
  Ref<SceneObject> whole;
  Ref<SceneObject> broken;  ///< Inactive. Switched on, it flies apart in a shower of sweets.
  Ref<ParticleSystem> glow;
  shape::Box body;  ///< What there is to hit, local to `whole`.
};

/// `at` is the middle of its body. It faces -z, turned by `heading` degrees about y.
PinataDonkey MakePinataDonkey(Scene& scene, Vec3 at, float heading);

}  // namespace kit
