#include "platform/physics/bullet/solid.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <utility>

#include "platform/math/scalar.h"
#include "platform/physics/bullet/conversions.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace {

/// Metres a second. A tween may start at any speed, and what it hits should still stay in the picture.
constexpr float kHardestShove = 12;

/// Square metres. A thin limb that spins almost for free makes its joints shiver.
constexpr float kLeastInertiaPerKilogram = 0.01f;

constexpr float kRestingSpeed = 0.1f;  ///< Metres a second.
constexpr float kRestingSpin = 0.5f;   ///< Radians a second.

constexpr float kLingeringReach = 0.5f;  ///< Metres that a body may stray and still be in the same place.
constexpr float kSecondsBeforeSettling = 0.4f;
constexpr float kSecondsToSettle = 0.6f;    ///< Over which the two below come into force.
constexpr float kSettlingDrag = 15;         ///< Per second.
constexpr float kSettledRestingFactor = 5;  ///< On the resting speed and spin.
static_assert(kRestingSpeed * kSettledRestingFactor < physics::kGravity / kSettlingDrag,
              "A settled body that loses its support must not fall asleep in the air");
/// Once it is still, a settled body falls asleep this many times as soon as an unsettled one: after 0.1 s.
/// One that loses its support and falls under the settling drag passes its resting speed after 0.096 s, and
/// must not be asleep in the air before then.
constexpr float kSettledSleepHaste = 4;

/// Bullet wants the share of the speed that is lost in a second.
float ToDamping(float drag) {
  return drag > 0 ? 1 - std::exp(-drag) : 0;
}

std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
  const Vec3 half = volume.halfCore;
  if (volume.radius == 0) return std::make_unique<btBoxShape>(ToBullet(half));
  if (half.x > 0) return std::make_unique<btCapsuleShapeX>(volume.radius, 2 * half.x);
  if (half.y > 0) return std::make_unique<btCapsuleShape>(volume.radius, 2 * half.y);
  if (half.z > 0) return std::make_unique<btCapsuleShapeZ>(volume.radius, 2 * half.z);
  return std::make_unique<btSphereShape>(volume.radius);
}

/// In proportion to the space it fills, and never 0.
float Bulk(const Volume& volume) {
  const Vec3 half = glm::max(volume.halfCore + volume.radius, 0.001f);
  return half.x * half.y * half.z;
}

/// What a kilogram in that shape and place adds to the inertia about the body's three axes.
Vec3 InertiaPerKilogram(const btCollisionShape& shape, const RigidPose& pose) {
  btVector3 own;
  shape.calculateLocalInertia(1, own);
  Vec3 inertia = glm::dot(pose.position, pose.position) - pose.position * pose.position;
  const glm::mat3 axes = glm::mat3_cast(pose.rotation);
  for (int axis = 0; axis < 3; ++axis) inertia += axes[axis] * axes[axis] * own[axis];
  return inertia;
}

/// Where the body's transform is, or `fallback` when that is nowhere.
RigidPose PoseOr(const Rigidbody& body, const RigidPose& fallback) {
  const RigidPose pose = RigidPose::Of(body.transform());
  return pose.IsFinite() ? pose : fallback;
}

}  // namespace

Solid::Solid(Rigidbody& body, float mass, std::vector<const TrackedCollider*> colliders)
    : owner(&body), _colliders(std::move(colliders)) {
  float bulk = 0;
  for (const TrackedCollider* part : _colliders) bulk += Bulk(part->volume);
  for (const TrackedCollider* part : _colliders) {
    massFrame.position += part->poseOnBody.position * (Bulk(part->volume) / bulk);
  }
  // A lone shape can do without the compound, which makes each of its contacts dearer.
  const bool isOneShape = _colliders.size() == 1;
  if (isOneShape) massFrame = _colliders.front()->poseOnBody;

  Vec3 inertia = kZero;
  for (const TrackedCollider* part : _colliders) {
    const RigidPose pose = massFrame.ToLocal(part->poseOnBody);
    btCollisionShape* shape = AddShape(part->volume);
    _compound.addChildShape(ToBullet(pose), shape);
    inertia += InertiaPerKilogram(*shape, pose) * (Bulk(part->volume) / bulk);
  }

  rigid.setUserPointer(this);
  rigid.setCollisionShape(isOneShape ? _shapes.front().get() : &_compound);
  rigid.setMassProps(mass, ToBullet(glm::max(inertia, kLeastInertiaPerKilogram) * mass));
  rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

Solid::Solid(const TrackedCollider& collider) : owner(collider.body.Get()), _colliders{&collider} {
  rigid.setCollisionShape(AddShape(collider.volume));
  BeDriven(collider.previousPose);
}

Solid::Solid(Rigidbody& body) : owner(&body) {
  rigid.setCollisionShape(&_compound);
  BeDriven(PoseOr(body, {}));
}

const Solid& Solid::Of(const btCollisionObject& object) {
  return *static_cast<const Solid*>(object.getUserPointer());
}

const TrackedCollider& Solid::ColliderAt(int index) const {
  return *_colliders[std::clamp<int>(index, 0, _colliders.size() - 1)];
}

RigidPose Solid::Pose() const {
  return FromBullet(rigid.getWorldTransform()).ToWorld(massFrame.ToLocal(RigidPose{}));
}

void Solid::SetPose(const RigidPose& pose) {
  rigid.setCenterOfMassTransform(ToBullet(pose.ToWorld(massFrame)));
}

void Solid::Damp(float seconds) {
  const Vec3 place = FromBullet(rigid.getCenterOfMassPosition());
  // Sleep is lingering too: a body lies where it fell asleep, and a blow that wakes it there leaves it as
  // settled as it was. So is one that creeps, slower than it may fall asleep at, out of its place: it takes
  // the place along. One that is knocked or falls away is stirred.
  const bool hasStrayed = glm::distance(place, _lingeringPlace) > kLingeringReach;
  const bool isCreeping = rigid.getLinearVelocity().length() < rigid.getLinearSleepingThreshold();
  if (hasStrayed && !isCreeping) Stir();
  if (_lingeredSeconds == 0 || hasStrayed || !rigid.isActive()) _lingeringPlace = place;
  const float settled = InverseLerp(0, kSecondsToSettle, _lingeredSeconds - kSecondsBeforeSettling);
  _lingeredSeconds += seconds;

  const float drag = kSettlingDrag * settled;
  rigid.setDamping(ToDamping(owner->drag + drag), ToDamping(owner->angularDrag + drag));
  const float factor = std::lerp(1.f, kSettledRestingFactor, settled);
  rigid.setSleepingThresholds(kRestingSpeed * factor, kRestingSpin * factor);
  // Bullet counts how long the body has been slower than those before it falls asleep. A settled one has
  // shown where it lies already, so a blow or a brush that wakes it there leaves it little time to creep.
  const float stillSeconds = rigid.getDeactivationTime();
  if (stillSeconds > 0)
    rigid.setDeactivationTime(stillSeconds + seconds * settled * (kSettledSleepHaste - 1));
}

void Solid::Drive(const Sweep& sweep) {
  if (_colliders.empty()) {
    _from = _to;
    _to = sweep.Advance(_from, PoseOr(*owner, _from));
  } else {
    _from = _colliders.front()->previousPose;
    _to = _colliders.front()->volume.pose;
  }

  const bool isStill = _from == _to;
  // Steps can fall due while no time passes, and what is moved in no time has no speed.
  const bool travels = !isStill && sweep.seconds > 0;
  const Vec3 velocity = travels ? (_to.position - _from.position) / sweep.seconds : kZero;
  rigid.setLinearVelocity(ToBullet(ClampLength(velocity, kHardestShove)));
  rigid.setAngularVelocity(ToBullet(travels ? _from.TurnTo(_to) / sweep.seconds : kZero));
  // A kinematic object that is awake keeps awake whatever it touches.
  rigid.forceActivationState(isStill && _reached == _to ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
}

void Solid::Travel(float share) {
  const RigidPose pose = RigidPose::Between(_from, _to, share);
  if (std::exchange(_reached, pose) != pose) SetPose(pose);
}

btCollisionShape* Solid::AddShape(const Volume& volume) {
  return _shapes.emplace_back(MakeShape(volume)).get();
}

void Solid::BeDriven(const RigidPose& pose) {
  rigid.setUserPointer(this);
  rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  _from = _to = _reached = pose;
  SetPose(pose);
}
