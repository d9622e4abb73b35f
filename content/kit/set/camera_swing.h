#pragma once

#include "platform/cameras/virtual_camera.h"
#include "platform/engine/event.h"

namespace kit {

/// Where a following camera goes, in the terms of `Framing`.
struct Swing {
  float yaw;
  float pitch;
  float distance;
  Vec3 offset = kZero;
  float seconds = 1.2f;
};

/// Swings `camera` about its subject when `cue` is raised, for a shot that suits the pose but not what comes
/// after it. A fall may end every tween, so wire this after the level's own answer to the fall.
void SwingOn(Event<>& cue, Ref<VirtualCamera> camera, const Swing& swing);

}  // namespace kit
