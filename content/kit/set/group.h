#pragma once

#include <utility>
#include <vector>

#include "platform/cameras/target_group.h"
#include "platform/scene/scene.h"

namespace kit {

/// Makes a target that stays in the middle of `members`, for a camera to look at.
inline Ref<TargetGroup> Group(Scene& scene, std::vector<Ref<Transform>> members) {
  const Ref<TargetGroup> group = scene.Create("Target Group")->Add<TargetGroup>();
  group->members = std::move(members);
  return group;
}

}  // namespace kit
