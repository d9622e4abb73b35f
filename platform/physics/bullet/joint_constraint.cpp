#include "platform/physics/bullet/joint_constraint.h"

#include "platform/math/scalar.h"
#include "platform/physics/bullet/conversions.h"

namespace {

constexpr float kMendedShare = 0.3f;       ///< Of an error, in one solver run.
constexpr float kFastestPivotMending = 3;  ///< Metres a second.
constexpr float kFastestAngleMending = 3;  ///< Radians a second.
constexpr float kNearLimit = 0.5f;         ///< Radians; no limb turns farther in one solver run.

void Store(btScalar* target, Vec3 vector) {
  for (int axis = 0; axis < 3; ++axis) target[axis] = vector[axis];
}

}  // namespace

JointConstraint::JointConstraint(End own, End connected, Joint::Limits limits, float frictionTorque)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, own.body, connected.body),
      _ownFrame(own.frame),
      _connectedFrame(connected.frame),
      _limits(limits),
      _frictionTorque(frictionTorque) {}

void JointConstraint::Prepare(float seconds) {
  _seconds = seconds;
  _own = FromBullet(m_rbA.getWorldTransform()).ToWorld(_ownFrame);
  _connected = FromBullet(m_rbB.getWorldTransform()).ToWorld(_connectedFrame);

  // Bullet does not wake what hangs from a kinematic body when that moves.
  if (m_rbA.isKinematicObject() && m_rbA.isActive()) m_rbB.activate();
  if (m_rbB.isKinematicObject() && m_rbB.isActive()) m_rbA.activate();

  // The solver honours the last rows best.
  _rows.clear();
  AddFriction();
  AddTwist();
  AddSwing();
  AddPivot();
}

void JointConstraint::getInfo1(btConstraintInfo1* info) {
  info->m_numConstraintRows = static_cast<int>(_rows.size());
  info->nub = 0;
}

void JointConstraint::getInfo2(btConstraintInfo2* info) {
  const Vec3 ownArm = _own.position - FromBullet(m_rbA.getCenterOfMassPosition());
  const Vec3 connectedArm = _connected.position - FromBullet(m_rbB.getCenterOfMassPosition());
  int at = 0;
  for (const Row& row : _rows) {
    if (row.isLinear) {
      Store(info->m_J1linearAxis + at, row.direction);
      Store(info->m_J2linearAxis + at, -row.direction);
    }
    Store(info->m_J1angularAxis + at, row.isLinear ? glm::cross(ownArm, row.direction) : row.direction);
    Store(info->m_J2angularAxis + at,
          row.isLinear ? glm::cross(row.direction, connectedArm) : -row.direction);
    info->m_constraintError[at] = row.speed;
    info->m_lowerLimit[at] = row.leastImpulse;
    info->m_upperLimit[at] = row.mostImpulse;
    at += info->rowskip;
  }
}

void JointConstraint::AddFriction() {
  const float impulse = _frictionTorque * _seconds;
  if (impulse <= 0) return;
  for (const Vec3& axis : {kForward, kRight, kUp}) {
    _rows.push_back({.direction = _own.rotation * axis, .leastImpulse = -impulse, .mostImpulse = impulse});
    if (IsHinge()) break;
  }
}

void JointConstraint::AddSwing() {
  const Vec3 limb = _own.rotation * kForward;
  const Vec3 center = _connected.rotation * kForward;
  const Vec3 normal = glm::cross(limb, center);
  const float angle = std::atan2(glm::length(normal), glm::dot(limb, center));
  const Vec3 inward = Normalized(normal, _connected.rotation * kRight);
  if (!IsHinge()) return AddLimit(inward, glm::radians(_limits.swing) - angle);

  const Vec3 mending = MendingVelocity(inward * angle, kFastestAngleMending);
  for (const Vec3& axis : {_connected.rotation * kRight, _connected.rotation * kUp}) {
    _rows.push_back({.direction = axis, .speed = glm::dot(mending, axis)});
  }
}

void JointConstraint::AddTwist() {
  const float halfRange = glm::radians(_limits.maxTwist - _limits.minTwist) / 2;
  const Vec3 bisector = _own.rotation * kForward + _connected.rotation * kForward;
  // Twist has no meaning for a limb that points straight away from its cone.
  constexpr float kNearlyOpposite = 0.5f;
  if (halfRange >= kPi || glm::length(bisector) < kNearlyOpposite) return;

  const Quat turn = _connected.ToLocal(_own).rotation;
  const float middle = glm::radians(_limits.minTwist) + halfRange;
  const float offMiddle = std::remainder(2 * std::atan2(turn.z, turn.w) - middle, 2 * kPi);
  const Vec3 axis = glm::normalize(bisector);
  AddLimit(axis, halfRange + offMiddle);
  AddLimit(-axis, halfRange - offMiddle);
}

void JointConstraint::AddPivot() {
  const Vec3 mending = MendingVelocity(_connected.position - _own.position, kFastestPivotMending);
  for (const Vec3& axis : {kRight, kUp, kForward}) {
    _rows.push_back({.direction = axis, .speed = glm::dot(mending, axis), .isLinear = true});
  }
}

void JointConstraint::AddLimit(Vec3 away, float room) {
  if (room > kNearLimit) return;
  const float speed =
      room > 0 ? -room / _seconds : glm::length(MendingVelocity(away * room, kFastestAngleMending));
  _rows.push_back({.direction = away, .speed = speed, .leastImpulse = 0});
}

Vec3 JointConstraint::MendingVelocity(Vec3 error, float fastest) const {
  return ClampLength(error * (kMendedShare / _seconds), fastest);
}
