/*
 * Carries a body's motion and pose between scripts, its transform and the physics steps. Pushes
 * become velocity at once, except for torque that depends on mass, which is gathered in
 * `_angularImpulse`. `FollowScript` takes a pose that a script has set from the transform, and
 * `Show` writes the blended pose back. Both keep `_shownLocalPose`, by which a script's move is
 * told from the body's own.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>
#include <utility>

#include "platform/engine/engine_state.h"
#include "platform/engine/timing.h"
#include "platform/math/scalar.h"
#include "platform/physics/physics_world.h"

namespace {

bool DependsOnMass(ForceMode mode) {
  return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

Vec3 OverItsDuration(Vec3 push, ForceMode mode) {
  const bool lastsForAStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
  // With a step of 0.02 s, a force of 100 N gives an impulse of 2, which speeds up a mass of 4 by
  // 0.5 m/s.
  return lastsForAStep ? push * timing::PhysicsStep() : push;
}

}  // namespace

void Rigidbody::SetKinematic(bool isKinematic) {
  if (std::exchange(_isKinematic, isKinematic) == isKinematic) return;
  _velocity = _angularVelocity = _angularImpulse = kZero;
  // Makes the next `FollowScript` take the whole pose from the transform.
  _shownLocalPose.reset();
  if (IsLive()) EngineState<PhysicsWorld>().DropSimulation();
}

void Rigidbody::SetGravity(bool usesGravity) {
  if (std::exchange(_usesGravity, usesGravity) != usesGravity) _isDisturbed = true;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  Disturb(_velocity, velocity);
}

void Rigidbody::SetAngularVelocity(Vec3 angularVelocity) {
  Disturb(_angularVelocity, angularVelocity);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  SetVelocity(_velocity + OverItsDuration(force, mode) / (DependsOnMass(mode) ? SafeMass() : 1));
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  Vec3& changed = DependsOnMass(mode) ? _angularImpulse : _angularVelocity;
  Disturb(changed, changed + OverItsDuration(torque, mode));
}

void Rigidbody::AddExplosionForce(float force, Vec3 origin, float radius, float lift, ForceMode mode) {
  const Vec3 away = transform().Position() - origin;
  // The distance leaves out `lift`, which only tilts the push. With a radius of 10, a body 4 away
  // gets 0.6 of the force.
  const float share = 1 - InverseLerp(0, radius, glm::length(away));
  AddForce(Normalized(away + kUp * lift, kUp) * force * share, mode);
}

void Rigidbody::OnEnable() {
  _shownLocalPose.reset();
  EngineState<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
  EngineState<PhysicsWorld>().Remove(*this);
}

float Rigidbody::SafeMass() const {
  constexpr float kLightest = 0.001f;
  constexpr float kHeaviest = 1e6f;
  // Written so that a NaN mass fails the comparison and becomes the lightest.
  return mass > kLightest ? std::min(mass, kHeaviest) : kLightest;
}

void Rigidbody::Disturb(Vec3& motion, Vec3 value) {
  if (_isKinematic || !IsFinite(value) || motion == value) return;
  motion = value;
  _isDisturbed = true;
}

RigidPose Rigidbody::LocalPose() const {
  return {transform().LocalPosition(), transform().LocalRotation()};
}

void Rigidbody::FollowScript(bool isCarried) {
  const bool takesAll = isCarried || !_shownLocalPose;
  // Place and heading are compared apart: the transform shows a blend of two steps, so taking back
  // a part that no script touched would set the body back to that blend.
  const bool isMoved = takesAll || LocalPose().position != _shownLocalPose->position;
  const bool isTurned = takesAll || LocalPose().rotation != _shownLocalPose->rotation;
  _wasPlaced = isMoved || isTurned;
  if (!_wasPlaced) return;

  _shownLocalPose = LocalPose();
  const RigidPose placed = RigidPose::Of(transform());
  if (!placed.IsFinite()) return;
  // Both ends of the step are set, so that `Show` does not slide the body over from its old place.
  if (isMoved) _pose.position = _previousPose.position = placed.position;
  if (isTurned) _pose.rotation = _previousPose.rotation = glm::normalize(placed.rotation);
  _isDisturbed = true;
}

void Rigidbody::Show(float share) {
  const RigidPose shown = RigidPose::Between(_previousPose, _pose, share);
  // Shown in the same place from the same transforms, a body at rest would get the values that it has.
  if (IsIdentical(shown, _shownPose) && transform().WorldVersion() == _shownVersion) return;
  transform().SetPosition(shown.position);
  transform().SetRotation(shown.rotation);
  // Read back from the transform, since the way through its ancestors may round the values, and
  // `FollowScript` compares them exactly.
  _shownLocalPose = LocalPose();
  _shownPose = shown;
  _shownVersion = transform().WorldVersion();
}
