#include "tests/playtest/standstill.h"

#include <algorithm>

#include "content/kit/set/pose_handle.h"
#include "platform/path/path.h"
#include "platform/scene/scenes.h"

namespace playtest {

bool AreHandlesAppearing() {
  return std::ranges::any_of(scenes::FindAll<kit::PoseHandle>(),
                             [](const Ref<kit::PoseHandle>& handle) { return handle->ShownShare() > 0; });
}

float DistanceAlongPath() {
  const Ref<SceneObject> path = scenes::FindObject("Path");
  const Ref<SceneObject> carrier = scenes::FindObject("Carrier");
  return path->Get<Path>()->ClosestDistance(carrier->transform().Position());
}

}  // namespace playtest
