/*
 * Sets absolute scales, first squashed and then eased back to 1, so the prop must normally rest at
 * scale 1.
 */
#include "content/kit/props/gags/squash.h"

#include "platform/tween/transform_tweens.h"

namespace kit {

void Squash(SceneObject& prop) {
  prop.transform().SetLocalScale({1.1f, 0.55f, 1.1f});
  tween::Scale(prop.transform(), 1, 0.9f).SetEase(Ease::OutElastic);
}

}  // namespace kit
