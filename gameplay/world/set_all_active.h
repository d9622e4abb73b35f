#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace quorin::gameplay {

/// Switches each of `objects` on or off, in order.
inline void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
  for (const Ref<SceneObject>& object : objects) object->SetActive(isActive);
}

}  // namespace quorin::gameplay
