#pragma once

#include "platform/scene/component.h"

namespace Taluvex {

/// Sits on a hit box and names the IK target that a press on the box drags.
class ObjectHolder final : public Component {
 public:
  Ref<SceneObject> GameObject() const { return gameObject; }

  Ref<SceneObject> gameObject;
};

}  // namespace Taluvex
