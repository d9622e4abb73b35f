/*
 * Keeps a collider registered with the PhysicsWorld while it is enabled, and builds its world
 * volume from the measures that its subclass gives and a pose cached from the transform.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/engine/engine_state.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

Ref<Rigidbody> Collider::AttachedBody() const {
  return object().GetInParents<Rigidbody>();
}

Volume Collider::WorldVolume() const {
  // A body at rest, and every step but the first of a frame, ask of a transform that has not moved.
  const Transform& own = transform();
  const std::uint64_t version = own.WorldVersion();
  // `center` is a plain field whose change leaves the transform's version alone, so it is compared
  // separately.
  if (version != _placement.worldVersion || !IsIdentical(center, _placement.center)) {
    _placement = {version, center, own.Scale(), {own.ToWorld(center), own.Rotation()}};
  }
  // The measures are worked out on each call, so a new size or radius counts at once.
  Volume volume = ShapeAt(_placement.scale);
  volume.pose = _placement.pose;
  return volume;
}

void Collider::OnEnable() {
  EngineState<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
  EngineState<PhysicsWorld>().Remove(*this);
}

Volume BoxCollider::ShapeAt(Vec3 scale) const {
  return {.halfCore = glm::abs(size) * scale / 2.f};
}

Volume SphereCollider::ShapeAt(Vec3 scale) const {
  return {.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z})};
}

Volume CapsuleCollider::ShapeAt(Vec3 scale) const {
  const int along = static_cast<int>(axis);
  Volume volume{.radius = std::abs(radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3])};
  // The height includes both round ends: radius 0.5 and height 2 at scale 1 leave a half core of 2
  // / 2 - 0.5 = 0.5. A height below the diameter gives 0, which is a sphere.
  volume.halfCore[along] = std::max(height * scale[along] / 2 - volume.radius, 0.f);
  return volume;
}
