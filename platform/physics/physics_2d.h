#pragma once

#include <limits>
#include <optional>

#include "platform/physics/collider_2d.h"
#include "platform/scene/layers.h"

struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vec2 point{0};
  float distance = 0;
};

namespace physics {

/// The first 2D collider, trigger or not, that a ray meets on the layers of `mask`. A collider that holds
/// `origin` is hit at distance 0, even when `direction` is zero.
std::optional<RaycastHit2D> Raycast2D(Vec2 origin, Vec2 direction, LayerMask mask = layers::kAll,
                                      float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace physics
