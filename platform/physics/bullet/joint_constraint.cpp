#include "platform/physics/bullet/joint_constraint.h"

#include "platform/math/scalar.h"

namespace {

constexpr float kCarriedShare = 0.7f;      ///< Of an impulse, into the next run.
constexpr float kMendedShare = 0.5f;       ///< Of an error, in one solver run.
constexpr float kFastestPivotMending = 5;  ///< Metres a second.
constexpr float kFastestAngleMending = 3;  ///< Radians a second.
constexpr float kNearLimit = 0.5f;         ///< Radians; no limb turns farther in one solver run.

/// `angle`, wrapped into [-pi, pi]. Most angles are in it already, and `std::remainder`, which is dear,
/// leaves those exactly as they are.
float Wrapped(float angle) {
  return std::abs(angle) <= kPi ? angle : std::remainder(angle, 2 * kPi);
}

}  // namespace

JointConstraint::JointConstraint(End own, End connected, Joint::Limits limits, float frictionTorque)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, own.body, connected.body),
      _ownFrame(own.frame),
      _connectedFrame(connected.frame),
      _limits(limits),
      _frictionTorque(frictionTorque) {}

void JointConstraint::Prepare(float seconds) {
  for (int slot = 0; slot < kSlotCount; ++slot) _startingImpulses[slot] = kCarriedShare * _impulses[slot];
  _impulses = {};

  _seconds = seconds;

  // Bullet does not wake what hangs from a kinematic body when that moves.
  if (m_rbA.isKinematicObject() && m_rbA.isActive()) m_rbB.activate();
  if (m_rbB.isKinematicObject() && m_rbB.isActive()) m_rbA.activate();
}

// Bullet moves no body between `Prepare` and its call for the rows, so they come out as they would have
// then, and the joints of a sleeping figure cost nothing.
std::span<const JointConstraint::Row> JointConstraint::WorkOutRows() {
  _own = FromBullet(m_rbA.getWorldTransform()).ToWorld(_ownFrame);
  _connected = FromBullet(m_rbB.getWorldTransform()).ToWorld(_connectedFrame);
  _limb = _own.rotation * kForward;
  _center = _connected.rotation * kForward;

  // The solver honours the last rows best.
  _rowCount = 0;
  AddFriction();
  AddTwist();
  AddSwing();
  AddPivot();
  return Rows();
}

void JointConstraint::AddFriction() {
  const float impulse = _frictionTorque * _seconds;
  if (impulse <= 0) return;
  const auto add = [&](int slot, Vec3 axis) {
    Add({.slot = slot, .direction = axis, .leastImpulse = -impulse, .mostImpulse = impulse});
  };
  add(kFriction, _limb);
  if (IsHinge()) return;
  add(kFriction + 1, _own.rotation * kRight);
  add(kFriction + 2, _own.rotation * kUp);
}

void JointConstraint::AddSwing() {
  const Vec3 normal = glm::cross(_limb, _center);
  const float angle = std::atan2(glm::length(normal), glm::dot(_limb, _center));
  const Vec3 right = _connected.rotation * kRight;
  const Vec3 inward = Normalized(normal, right);
  if (!IsHinge()) return AddLimit(kSwing, inward, glm::radians(_limits.swing) - angle);

  const Vec3 mending = MendingVelocity(inward * angle, kFastestAngleMending);
  int slot = kSwing;
  for (const Vec3& axis : {right, _connected.rotation * kUp}) {
    Add({.slot = slot++, .direction = axis, .speed = glm::dot(mending, axis)});
  }
}

void JointConstraint::AddTwist() {
  const float halfRange = glm::radians(_limits.maxTwist - _limits.minTwist) / 2;
  const Vec3 bisector = _limb + _center;
  // Twist has no meaning for a limb that points straight away from its cone.
  constexpr float kNearlyOpposite = 0.5f;
  if (halfRange >= kPi || glm::length(bisector) < kNearlyOpposite) return;

  // Of the own frame as seen from the connected one, only the turn is needed.
  const Quat turn = glm::conjugate(_connected.rotation) * _own.rotation;
  const float middle = glm::radians(_limits.minTwist) + halfRange;
  const float offMiddle = Wrapped(2 * std::atan2(turn.z, turn.w) - middle);
  const Vec3 axis = glm::normalize(bisector);
  AddLimit(kLeastTwist, axis, halfRange + offMiddle);
  AddLimit(kMostTwist, -axis, halfRange - offMiddle);
}

void JointConstraint::AddPivot() {
  const Vec3 mending = MendingVelocity(_connected.position - _own.position, kFastestPivotMending);
  int slot = kPivot;
  for (const Vec3& axis : {kRight, kUp, kForward}) {
    Add({.slot = slot++, .direction = axis, .speed = glm::dot(mending, axis)});
  }
}

void JointConstraint::AddLimit(Slot slot, Vec3 away, float room) {
  if (room > kNearLimit) return;
  const float speed =
      room > 0 ? -room / _seconds : glm::length(MendingVelocity(away * room, kFastestAngleMending));
  Add({.slot = slot, .direction = away, .speed = speed, .leastImpulse = 0});
}

Vec3 JointConstraint::MendingVelocity(Vec3 error, float fastest) const {
  return ClampLength(error * (kMendedShare / _seconds), fastest);
}
