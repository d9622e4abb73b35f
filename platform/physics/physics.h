#pragma once

#include <limits>
#include <optional>

#include "platform/physics/collider.h"
#include "platform/scene/layers.h"

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point = kZero;
  float distance = 0;
};

/// What concerns all colliders at once.
namespace physics {

inline constexpr float kGravity = 9.81f;  ///< Metres a second squared, downward.

/// The first collider, solid or trigger, that a ray meets on the layers of `mask`, where the colliders are
/// now. Only the heading of `direction` counts, and a collider that holds `origin` is passed over.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, LayerMask mask = layers::kAll,
                                  float maxDistance = std::numeric_limits<float>::infinity());

/// Lets colliders on `layer` touch those on the layers of `others` and no more, as solids and as triggers.
/// At first every layer touches all. Two colliders touch only if both their layers agree; rays do not ask.
void SetTouchedLayers(int layer, LayerMask others);
bool LayersTouch(int first, int second);

}  // namespace physics
