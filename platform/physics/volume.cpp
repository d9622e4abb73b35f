/*
 * Answers geometric questions about a rounded box: its bounds, its closest point, ray hits and
 * overlaps. Each works on the core alone, mostly in the volume's own space, and brings in the
 * radius as a distance. `ClosestOnCore` is the shared step beneath the point, ray and overlap
 * tests.
 */
#include "platform/physics/volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/bullet/conversions.h"

namespace {

constexpr float kNegligible = 1e-4f;  ///< Metres.

Vec3 ClosestOnCore(const Volume& volume, Vec3 localPoint) {
  return glm::clamp(localPoint, -volume.halfCore, volume.halfCore);
}

}  // namespace

bool Volume::IsEmpty() const {
  const float reach = Reach();
  return reach < kNegligible || !std::isfinite(reach) || !pose.IsFinite();
}

Bounds Volume::WorldBounds() const {
  const glm::mat3 axes = glm::mat3_cast(pose.rotation);
  Vec3 half(radius);
  // Each core axis adds its share to each world axis. A half core of (1, 0, 0) turned 45 degrees
  // about z reaches 0.71 along both x and y, plus the radius.
  for (int axis = 0; axis < 3; ++axis) half += glm::abs(axes[axis]) * halfCore[axis];
  return {pose.position - half, pose.position + half};
}

Vec3 Volume::ClosestPoint(Vec3 point) const {
  const Vec3 local = pose.ToLocal(point);
  const Vec3 onCore = ClosestOnCore(*this, local);
  if (glm::distance(local, onCore) <= radius) return point;
  return pose.ToWorld(MoveTowards(onCore, local, radius));
}

std::optional<float> Volume::RayDistance(Vec3 origin, Vec3 direction) const {
  constexpr int kMostAdvances = 32;
  const Vec3 heading = glm::conjugate(pose.rotation) * direction;
  Vec3 point = pose.ToLocal(origin);
  float distance = 0;

  // The volume is convex, so it lies wholly behind the plane that touches it at its closest point: the ray
  // can always advance to that plane.
  for (int advances = 0; advances < kMostAdvances; ++advances) {
    const Vec3 toCore = ClosestOnCore(*this, point) - point;
    const float gap = glm::length(toCore) - radius;
    // A gap this small before the first advance means that the ray began inside or at the surface,
    // which counts as no hit.
    if (gap < kNegligible) return advances > 0 ? std::optional(distance) : std::nullopt;
    const float approach = glm::dot(heading, glm::normalize(toCore));
    // The ray runs along the plane or away from it, so it can't reach the volume.
    if (approach < kNegligible) break;
    // For a sphere of radius 1 whose centre is 5 ahead, the gap is 4 and the approach 1, so one
    // advance of 4 lands on the surface.
    point += heading * (gap / approach);
    distance += gap / approach;
  }
  return std::nullopt;
}

bool Volume::Overlaps(const Volume& other) const {
  // A good guess at the cores' closest points settles most cases without a search.
  const RigidPose seen = pose.ToLocal(other.pose);
  const Vec3 near = ClosestOnCore(*this, seen.position);
  const Vec3 otherNear = seen.ToWorld(ClosestOnCore(other, seen.ToLocal(near)));
  const Vec3 across = otherNear - ClosestOnCore(*this, otherNear);
  const float reach = radius + other.radius;
  // Both points do lie in their cores, so a short distance proves an overlap, while a long one
  // proves nothing yet.
  if (glm::length(across) <= reach) return true;

  const Vec3 axis = glm::normalize(across);
  const float extents = glm::dot(glm::abs(axis), halfCore) +
                        glm::dot(glm::abs(glm::conjugate(seen.rotation) * axis), other.halfCore);
  // Along any axis, a gap between the cores wider than `reach` proves them apart. This also leaves
  // the search with the close cases.
  if (glm::dot(seen.position, axis) - extents > reach) return false;

  btBoxShape ownCore(ToBullet(halfCore));
  btBoxShape otherCore(ToBullet(other.halfCore));
  // Bullet's own margin would add to the radii, which are counted in `reach`.
  ownCore.setMargin(0);
  otherCore.setMargin(0);
  btGjkEpaSolver2::sResults result;
  const bool areApart = btGjkEpaSolver2::Distance(&ownCore, btTransform::getIdentity(), &otherCore,
                                                  ToBullet(seen), {1, 0, 0}, result);
  // No distance comes back when the cores themselves intersect, or when the search fails; the
  // latter counts as no overlap.
  if (!areApart) return result.status == btGjkEpaSolver2::sResults::Penetrating;
  return result.distance <= reach;
}
