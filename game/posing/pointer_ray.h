#pragma once

#include "platform/engine/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace Taluvex {

/// The nearest collider on the layers of `mask` that `camera` shows under the pointer.
inline std::optional<RaycastHit> CastFromPointer(const Camera& camera, LayerMask mask) {
  const Ray ray = camera.ScreenRay(input::PointerPosition());
  return physics::Raycast(ray.origin, ray.direction, mask);
}

}  // namespace Taluvex
