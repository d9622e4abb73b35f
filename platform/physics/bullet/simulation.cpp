/*
 * Builds a Bullet world out of rigidbodies, colliders and joints, and steps it. Simulated bodies
 * live in `_bodies` and are moved by Bullet; everything else solid lives in `_driven` and follows
 * a given sweep. A step takes in the motion of bodies that were disturbed from outside, advances
 * the world in one or more runs, and hands poses and velocities back. Undisturbed bodies simply
 * carry on from the state Bullet holds. Masses are fixed when the world is built, and `IsOutdated`
 * tells when they no longer match.
 */
#include "platform/physics/bullet/simulation.h"

#include <algorithm>
#include <utility>

#include "platform/physics/bullet/conversions.h"
#include "platform/physics/bullet/joint_constraint.h"
#include "platform/physics/bullet/solid.h"
#include "platform/physics/bullet/solver_world.h"
#include "platform/physics/physics.h"

namespace {

/// How much work goes into one step.
struct Effort {
  int runs;
  int iterations;  ///< In each run.
};

/// Short runs hold a chain of joints together better than more iterations do, and nothing tunnels.
constexpr Effort kFullEffort{.runs = 3, .iterations = 16};
/// Keeps a heap of ragdolls within the frame's time, at the price of joints that give a little more. The
/// work of a run is mostly finding contacts and setting up rows, so a heap does its iterations in one.
constexpr Effort kCrowdEffort{.runs = 1, .iterations = 16};
constexpr std::size_t kCrowd = 32;  ///< Bodies.

// Caps the motion that `TakeMotion` hands to Bullet, not the speed that a body gains during the
// runs.
constexpr float kFastestBody = 100;  ///< Metres, and radians, a second.

JointConstraint::End EndOn(Solid& solid, const RigidPose& frame) {
  // The frame's position is scaled before it goes into the mass frame: at a scale of 2, a position
  // of 0.5 becomes 1. Bullet places a rigid body by its centre of mass, so a joint's frame has to
  // be relative to that.
  const RigidPose scaled{frame.position * solid.owner->transform().Scale(), frame.rotation};
  return {solid.rigid, solid.massFrame.ToLocal(scaled)};
}

}  // namespace

Simulation::Simulation(std::span<Rigidbody* const> bodies, std::span<const TrackedCollider> colliders,
                       std::span<Joint* const> joints)
    : _world(std::make_unique<SolverWorld>()) {
  // The order matters. Joints look for their bodies in `_bodies`, and excusing a pair from
  // collision reaches only solids that already exist.
  for (Rigidbody* body : bodies) AddBody(*body, colliders);
  for (const TrackedCollider& collider : colliders) {
    if (collider.IsSolid() && !collider.isSimulated) AddDriven(std::make_unique<Solid>(collider));
  }
  for (const Joint* joint : joints) AddJoint(*joint);
  ExcuseOverlapsWithinFigures(colliders);
}

Simulation::~Simulation() = default;

bool Simulation::IsOutdated() const {
  // An exact comparison works because Bullet got its inverse mass by the same division. Only
  // masses are compared, so no other change shows up here.
  return std::ranges::any_of(
      _bodies, [](const auto& solid) { return solid->rigid.getInvMass() != 1 / solid->owner->SafeMass(); });
}

void Simulation::Step(float seconds, const Sweep& sweep, ContactBook& contacts) {
  for (const auto& solid : _bodies) {
    TakeMotion(*solid);
    // Once a step, however many runs follow, and after any new velocity was taken in.
    solid->Damp(seconds);
  }
  for (const auto& solid : _driven) solid->Drive(sweep);

  // Driven solids do not count. With 31 bodies a step of 0.03 seconds becomes three runs of 0.01;
  // with 32 it stays whole.
  const Effort effort = _bodies.size() < kCrowd ? kFullEffort : kCrowdEffort;
  const float runSeconds = seconds / effort.runs;
  for (int run = 0; run < effort.runs; ++run) {
    // With three runs the solids stand at 0, 1/3 and 2/3 of their way as each begins. The cast
    // keeps the division from rounding down to 0.
    for (const auto& solid : _driven) solid->Travel(static_cast<float>(run) / effort.runs);
    for (const auto& joint : _joints) joint->Prepare(runSeconds);
    _world->Advance(runSeconds, effort.iterations, contacts);
  }
  // The last run began short of the end, so the solids still have to be brought there.
  for (const auto& solid : _driven) solid->Travel(1);
  for (const auto& solid : _bodies) GiveMotion(*solid);
}

void Simulation::AddBody(Rigidbody& body, std::span<const TrackedCollider> colliders) {
  std::vector<const TrackedCollider*> parts;
  for (const TrackedCollider& collider : colliders) {
    if (collider.IsSolid() && collider.body.Get() == &body) parts.push_back(&collider);
  }
  Solid& solid = *_bodies.emplace_back(std::make_unique<Solid>(body, body.SafeMass(), std::move(parts)));
  solid.SetPose(body._pose);
  // Makes the first step take over velocity and gravity too. Bullet gives a body the world's
  // gravity when it is added, so the body's own has to be set after that.
  body._isDisturbed = true;
  _world->addRigidBody(&solid.rigid);
}

void Simulation::AddDriven(std::unique_ptr<Solid> solid) {
  // Added as a plain collision object, so Bullet neither integrates it nor applies gravity. The
  // mask leaves out the static group, so driven solids never pair with each other.
  _world->addCollisionObject(&solid->rigid, btBroadphaseProxy::StaticFilter,
                             ~btBroadphaseProxy::StaticFilter);
  _driven.push_back(std::move(solid));
}

void Simulation::AddJoint(const Joint& joint) {
  const Ref<Rigidbody> own = joint.object().Get<Rigidbody>();
  const Ref<Rigidbody> connected = joint.connectedBody;
  // Without a connected body, a joint counts only if it is pinned to the world. One between two
  // bodies that are not simulated is dropped below, having nothing to move.
  const bool isWhole = own && own->IsLive() && (connected ? connected->IsLive() : joint._isPinnedToWorld);
  if (!isWhole || !(own->IsSimulated() || (connected && connected->IsSimulated()))) return;

  // This reference outlasts the next call, which may add to `_driven`, because the lists hold
  // pointers and the solids themselves stay put.
  Solid& ownSolid = JointEndFor(*own);
  Solid* connectedSolid = connected ? &JointEndFor(*connected) : nullptr;
  // Bullet's fixed body stands at the origin, so the frame of a pinned joint is used as a pose in
  // the world.
  const JointConstraint::End connectedEnd =
      connected ? EndOn(*connectedSolid, joint._connectedFrame)
                : JointConstraint::End{btTypedConstraint::getFixedBody(), joint._connectedFrame};
  _joints.push_back(std::make_unique<JointConstraint>(EndOn(ownSolid, joint._ownFrame), connectedEnd,
                                                      joint.TurnLimits(), joint.friction * own->SafeMass()));
  _world->addConstraint(_joints.back().get());

  if (!connected) return;
  // Both ways round, since either body may have further solids that are not the joint's end.
  KeepFromColliding(ownSolid, *connected);
  KeepFromColliding(*connectedSolid, *own);
}

Solid& Simulation::JointEndFor(Rigidbody& body) {
  for (const auto& solid : _bodies) {
    if (solid->owner == &body) return *solid;
  }
  // A body that is not simulated gets a new driven solid for each call.
  AddDriven(std::make_unique<Solid>(body));
  return *_driven.back();
}

void Simulation::KeepFromColliding(Solid& solid, const Rigidbody& other) {
  for (const Solids* group : {&_bodies, &_driven}) {
    for (const auto& candidate : *group) {
      // Matched by owner, so that all of the other body's present solids are excused.
      if (candidate->owner == &other) solid.rigid.setIgnoreCollisionCheck(&candidate->rigid, true);
    }
  }
}

// Joints may hold two such parts inside each other, and the fight between joint and contact never ends.
void Simulation::ExcuseOverlapsWithinFigures(std::span<const TrackedCollider> colliders) {
  for (const TrackedCollider& part : colliders) {
    if (!part.IsSolid() || !part.isSimulated) continue;
    for (const TrackedCollider& other : colliders) {
      // A simulated pair comes up twice, once from each side. The test uses the volumes as they
      // are when the world is built, so parts that meet later still collide.
      const bool isFellow = other.IsSolid() && other.figure == part.figure && other.body != part.body;
      if (isFellow && part.volume.Overlaps(other.volume)) {
        KeepFromColliding(JointEndFor(*part.body), *other.body);
      }
    }
  }
}

void Simulation::TakeMotion(Solid& solid) {
  Rigidbody& body = *solid.owner;
  btRigidBody& rigid = solid.rigid;
  // Reading the flag also clears it, so outside changes are taken over once and a resting body is
  // not woken every step.
  if (!std::exchange(body._isDisturbed, false)) return;

  solid.Stir();
  // Comes before the spin is worked out, as inertia in world space depends on how the body is
  // turned.
  solid.SetPose(body._pose);
  rigid.setGravity(ToBullet(body._usesGravity ? kDown * physics::kGravity : kZero));
  rigid.setLinearVelocity(ToBullet(ClampLength(body._velocity, kFastestBody)));
  const Vec3 spin = FromBullet(rigid.getInvInertiaTensorWorld() * ToBullet(body._angularImpulse));
  // The cap applies to the sum: a spin of 80 with another 40 about the same axis ends at 100, not
  // 120.
  rigid.setAngularVelocity(ToBullet(ClampLength(body._angularVelocity + spin, kFastestBody)));
  // Already part of the velocity now, so keeping it would apply it again at the next disturbance.
  body._angularImpulse = kZero;
  rigid.activate();
}

void Simulation::GiveMotion(const Solid& solid) {
  Rigidbody& body = *solid.owner;
  // The previous pose is the one from before the whole step, not from before its last run.
  body._previousPose = std::exchange(body._pose, solid.Pose());
  body._velocity = FromBullet(solid.rigid.getLinearVelocity());
  body._angularVelocity = FromBullet(solid.rigid.getAngularVelocity());
}
