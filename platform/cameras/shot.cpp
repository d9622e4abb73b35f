/*
 * Turns a position and a focus into angles and a distance around that focus, and blends shots in
 * those terms.
 */
#include "platform/cameras/shot.h"

#include "platform/math/scalar.h"

namespace {

float LerpAngle(float from, float to, float share) {
  // Takes the shorter way round: from 350 to 10, Repeat(-160, 360) is 200, less 180 is 20, so
  // halfway is 360.
  return from + (Repeat(to - from + 180, 360) - 180) * share;
}

}  // namespace

Shot Shot::Between(Vec3 position, Vec3 focus, float fieldOfView) {
  const Vec3 angles = EulerAngles(LookRotation(focus - position));
  return {focus, angles.y, angles.x, glm::distance(position, focus), fieldOfView};
}

Shot Blend(const Shot& from, const Shot& to, float share) {
  return {.focus = Lerp(from.focus, to.focus, share),
          .yaw = LerpAngle(from.yaw, to.yaw, share),
          .pitch = LerpAngle(from.pitch, to.pitch, share),
          .distance = Lerp(from.distance, to.distance, share),
          .fieldOfView = Lerp(from.fieldOfView, to.fieldOfView, share)};
}
