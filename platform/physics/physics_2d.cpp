/*
 * Casts a ray in the x-y plane against the colliders in the 2D roster, using their 3D volumes at z
 * = 0, and keeps the nearest hit.
 */
#include "platform/physics/physics_2d.h"

#include "platform/scene/roster.h"

namespace physics {
namespace {

std::optional<float> DistanceTo(const Volume& volume, Vec3 start, Vec3 heading) {
  constexpr float kRoundingError = 1e-5f;
  if (volume.IsEmpty()) return {};
  // Catches an origin inside the shape, where the closest point is the origin itself, before the
  // ray test; the tolerance absorbs rounding.
  if (glm::distance(volume.ClosestPoint(start), start) < kRoundingError) return 0;
  return heading == kZero ? std::nullopt : volume.RayDistance(start, heading);
}

}  // namespace

std::optional<RaycastHit2D> Raycast2D(Vec2 origin, Vec2 direction, LayerMask mask, float maxDistance) {
  const Vec3 heading = Normalized({direction, 0});
  std::optional<RaycastHit2D> nearest;
  Roster<Collider2D>::ForEach([&](Collider2D& collider) {
    if (!(mask & layers::MaskOf(collider.object().layer))) return;
    const std::optional<float> distance = DistanceTo(collider.WorldVolume(), {origin, 0}, heading);
    // On equal distances the earlier collider in the roster stays, as when several hold the origin
    // at distance 0.
    if (!distance || *distance > maxDistance || (nearest && nearest->distance <= *distance)) return;
    nearest = RaycastHit2D{collider, origin + Vec2(heading) * *distance, *distance};
  });
  return nearest;
}

}  // namespace physics
