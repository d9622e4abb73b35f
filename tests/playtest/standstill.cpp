/*
 * Looks up two scene objects by name and asks the path for the distance closest to the carrier's
 * position.
 */
#include "tests/playtest/standstill.h"

#include "platform/path/path.h"
#include "platform/scene/scenes.h"

namespace playtest {

float DistanceAlongPath() {
  const Ref<SceneObject> path = scenes::FindObject("Path");
  const Ref<SceneObject> carrier = scenes::FindObject("Carrier");
  return path->Get<Path>()->ClosestDistance(carrier->transform().Position());
}

}  // namespace playtest
