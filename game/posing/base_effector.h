#pragma once

#include "platform/physics/physics.h"

namespace Taluvex {

/// The layer that posing hit boxes are on, unless a scene says otherwise.
inline constexpr int kHitBoxLayer = 8;

/// The base of a component that lets the player pose a figure.
class BaseEffector : public Component {
 public:
  /// The IK target of the hit box under the pointer, or none. `hit` receives what the pointer's ray met.
  virtual Ref<SceneObject> EffectorSelection(RaycastHit& hit) = 0;

  /// One step of a drag.
  virtual void Move() = 0;
};

}  // namespace Taluvex
