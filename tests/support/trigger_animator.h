#pragma once

#include "platform/animation/animator.h"

/// Gives `object` an animator that moves nothing, and whose current state names the last trigger it took.
inline Ref<Animator> AddTriggerAnimator(SceneObject& object) {
  AnimatorController controller;
  for (const char* trigger : {"APPEAR", "SWITCH", "DISAPPEAR", "ACTIVE", "DEACTIVE"}) {
    controller.When(trigger, AnimationClip());
  }
  return object.Add<Animator>(controller);
}
