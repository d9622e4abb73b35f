/*
 * Keeps the rider's place as a distance, from which position and rotation are read afresh at each
 * step, so no error builds up in the transform.
 */
#include "game/stunt/path_rider.h"

#include "platform/engine/timing.h"

namespace Taluvex {

void PathRider::Advance(Transform& rider, const Path& path, float speed) {
  // At 6 metres a second, a frame of 0.02 s adds 0.12.
  distance += speed * timing::Delta();
  rider.SetPosition(path.PointAt(distance));
  if (turnsWithPath) rider.SetRotation(path.RotationAt(distance));
}

void PathRider::Resync(const Transform& rider, const Path& path) {
  distance = path.ClosestDistance(rider.Position());
}

}  // namespace Taluvex
