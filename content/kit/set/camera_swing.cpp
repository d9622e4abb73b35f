/*
 * Starts three tweens of equal length together when the cue is raised.
 */
#include "content/kit/set/camera_swing.h"

#include "platform/math/scalar.h"
#include "platform/tween/transform_tweens.h"

namespace kit {

void SwingOn(Event<>& cue, Ref<VirtualCamera> camera, const Swing& swing) {
  cue.Add([camera, swing] {
    tween::Rotate(camera->transform(), {swing.pitch, swing.yaw, 0}, swing.seconds);
    tween::Field(camera, camera->distance, swing.distance, swing.seconds);
    // The starting offset is read when the cue is raised, not when this is wired, so the move
    // begins without a jump.
    tween::Float(camera, 0, 1, swing.seconds, [camera, from = camera->followOffset, swing](float share) {
      camera->followOffset = Lerp(from, swing.offset, share);
    });
  });
}

}  // namespace kit
