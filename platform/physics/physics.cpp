/*
 * Casts rays by trying each tracked collider in turn, and keeps for each layer a mask of the
 * layers that it ignores.
 */
#include "platform/physics/physics.h"

#include <array>

#include "platform/engine/engine_state.h"
#include "platform/physics/physics_world.h"

namespace physics {
namespace {

struct LayerRules {
  // Holds what is ignored, so that the zeros it starts with let all layers touch.
  std::array<LayerMask, layers::kCount> ignored{};
};

bool Accepts(int layer, int other) {
  return layers::MaskOf(layer) && (~EngineState<LayerRules>().ignored[layer] & layers::MaskOf(other));
}

}  // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, LayerMask mask, float maxDistance) {
  const Vec3 heading = Normalized(direction);
  std::optional<RaycastHit> nearest;
  for (const TrackedCollider& tracked : EngineState<PhysicsWorld>().Colliders()) {
    // A removed collider leaves a null entry until the world relinks.
    if (!tracked.collider || !(layers::MaskOf(tracked.collider->object().layer) & mask)) continue;
    const Volume volume = tracked.collider->WorldVolume();
    const std::optional<float> distance =
        volume.IsEmpty() ? std::nullopt : volume.RayDistance(origin, heading);
    // The first hit may lie exactly at maxDistance; a later one must be strictly nearer, so the
    // earlier tracked collider wins a tie.
    if (distance && (nearest ? *distance < nearest->distance : *distance <= maxDistance)) {
      nearest = RaycastHit{tracked.collider, origin + heading * *distance, *distance};
    }
  }
  return nearest;
}

void SetTouchedLayers(int layer, LayerMask others) {
  // `at` throws std::out_of_range for a layer outside the table.
  EngineState<LayerRules>().ignored.at(layer) = ~others;
}

bool LayersTouch(int first, int second) {
  return Accepts(first, second) && Accepts(second, first);
}

}  // namespace physics
