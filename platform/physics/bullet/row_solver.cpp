#include "platform/physics/bullet/row_solver.h"

#include <algorithm>

#include "platform/physics/bullet/joint_constraint.h"
#include "platform/physics/bullet/lanes.h"

namespace {

using Row = btSolverConstraint;

/// The velocities of a row's two bodies, or a change in them.
struct Motion {
  Lanes firstLinear;
  Lanes firstAngular;
  Lanes secondLinear;
  Lanes secondAngular;
};

std::span<Row> RowsOf(btConstraintArray& pool) {
  return {pool.size() > 0 ? &pool[0] : nullptr, static_cast<std::size_t>(pool.size())};
}

inline float SpeedAlong(const Row& row, const Motion& motion) {
  return Sum((ToLanes(row.m_contactNormal1) * motion.firstLinear +
              ToLanes(row.m_relpos1CrossNormal) * motion.firstAngular) +
             (ToLanes(row.m_contactNormal2) * motion.secondLinear +
              ToLanes(row.m_relpos2CrossNormal) * motion.secondAngular));
}

/// What an impulse of 1 in the row does to its bodies.
inline Motion ResponseTo(const Row& row, const btSolverBody& first, const btSolverBody& second) {
  return {ToLanes(row.m_contactNormal1) * ToLanes(first.m_invMass), ToLanes(row.m_angularComponentA),
          ToLanes(row.m_contactNormal2) * ToLanes(second.m_invMass), ToLanes(row.m_angularComponentB)};
}

/// How two bodies would move if no row held them.
Motion FreeMotion(const btSolverBody& first, const btSolverBody& second) {
  return {ToLanes(first.m_linearVelocity) + ToLanes(first.m_externalForceImpulse),
          ToLanes(first.m_angularVelocity) + ToLanes(first.m_externalTorqueImpulse),
          ToLanes(second.m_linearVelocity) + ToLanes(second.m_externalForceImpulse),
          ToLanes(second.m_angularVelocity) + ToLanes(second.m_externalTorqueImpulse)};
}

inline Lanes SpinFrom(Lanes torque, const btRigidBody& body) {
  const btMatrix3x3& symmetric = body.getInvInertiaTensorWorld();
  return ToLanes(symmetric[0]) * torque[0] + ToLanes(symmetric[1]) * torque[1] +
         ToLanes(symmetric[2]) * torque[2];
}

/// Sets the directions in which the row measures and pushes.
void Aim(Row& row, const JointConstraint::Row& wish, const JointConstraint& joint) {
  const auto lanes = [](Vec3 vector) { return Lanes{vector.x, vector.y, vector.z}; };
  const Lanes direction = lanes(wish.direction);
  const Lanes push = wish.IsLinear() ? direction : Lanes{};
  const Lanes ownTorque = wish.IsLinear() ? Cross(lanes(joint.OwnArm()), direction) : direction;
  const Lanes connectedTorque = wish.IsLinear() ? Cross(direction, lanes(joint.ConnectedArm())) : -direction;
  Store(row.m_contactNormal1, push);
  Store(row.m_contactNormal2, -push);
  Store(row.m_relpos1CrossNormal, ownTorque);
  Store(row.m_relpos2CrossNormal, connectedTorque);
  Store(row.m_angularComponentA, SpinFrom(ownTorque, joint.getRigidBodyA()));
  Store(row.m_angularComponentB, SpinFrom(connectedTorque, joint.getRigidBodyB()));
}

/// Takes `share` of another row's directions out of this one's.
inline void Subtract(Row& row, const Row& other, float share) {
  Add(row.m_contactNormal1, ToLanes(other.m_contactNormal1) * -share);
  Add(row.m_contactNormal2, ToLanes(other.m_contactNormal2) * -share);
  Add(row.m_relpos1CrossNormal, ToLanes(other.m_relpos1CrossNormal) * -share);
  Add(row.m_relpos2CrossNormal, ToLanes(other.m_relpos2CrossNormal) * -share);
  Add(row.m_angularComponentA, ToLanes(other.m_angularComponentA) * -share);
  Add(row.m_angularComponentB, ToLanes(other.m_angularComponentB) * -share);
}

inline void Push(btSolverBody& body, Lanes linear, Lanes angular) {
  // Rows that share only the floor need not wait for each other's writes to it.
  if (body.m_invMass.x() == 0) return;
  Add(body.m_deltaLinearVelocity, linear);
  Add(body.m_deltaAngularVelocity, angular);
}

inline void SetImpulse(Row& row, btSolverBody& first, btSolverBody& second, float impulse) {
  const float change = impulse - row.m_appliedImpulse;
  // Often a contact that is parting stays at no impulse.
  if (change == 0) return;
  row.m_appliedImpulse = impulse;
  const Motion response = ResponseTo(row, first, second);
  Push(first, response.firstLinear * change, response.firstAngular * change);
  Push(second, response.secondLinear * change, response.secondAngular * change);
}

}  // namespace

void RowSolver::convertJoints(btTypedConstraint** joints, int jointCount,
                              const btContactSolverInfo& settings) {
  for (btTypedConstraint* joint : std::span(joints, jointCount)) {
    AddRows(static_cast<JointConstraint&>(*joint), settings.m_timeStep);
  }
}

btScalar RowSolver::solveGroupCacheFriendlyIterations(btCollisionObject**, int, btPersistentManifold**, int,
                                                      btTypedConstraint** joints, int jointCount,
                                                      const btContactSolverInfo& settings, btIDebugDraw*) {
  if (m_tmpSolverBodyPool.size() == 0) return 0;
  btSolverBody* bodies = &m_tmpSolverBodyPool[0];
  _joints.Load(RowsOf(m_tmpSolverNonContactConstraintPool), bodies);
  _contacts.Load(RowsOf(m_tmpSolverContactConstraintPool), bodies);
  _friction.LoadFriction(RowsOf(m_tmpSolverContactFrictionConstraintPool), bodies, _contacts);
  for (int iteration = 0; iteration < settings.m_numIterations; ++iteration) {
    _joints.SolveWithinLimits();
    _contacts.SolvePushes();
    _friction.SolveFriction();
  }
  _joints.StoreImpulses();
  _contacts.StoreImpulses();
  _friction.StoreImpulses();
  RememberImpulses(std::span(joints, jointCount));
  return 0;
}

void RowSolver::AddRows(JointConstraint& joint, float seconds) {
  const int firstId = getOrInitSolverBody(joint.getRigidBodyA(), seconds);
  const int secondId = getOrInitSolverBody(joint.getRigidBodyB(), seconds);
  btSolverBody& first = m_tmpSolverBodyPool[firstId];
  btSolverBody& second = m_tmpSolverBodyPool[secondId];
  const Motion freeMotion = FreeMotion(first, second);

  btConstraintArray& pool = m_tmpSolverNonContactConstraintPool;
  std::size_t rigidCount = 0;
  for (const JointConstraint::Row& wish : joint.WorkOutRows()) {
    Row& row = pool.expandNonInitializing();
    Aim(row, wish, joint);
    float shortfall = wish.speed - SpeedAlong(row, freeMotion);

    // A rigid row is turned until it no longer disturbs the rigid ones before it.
    for (const Row& earlier : RowsOf(pool).last(rigidCount + 1).first(rigidCount)) {
      const float coupling = SpeedAlong(row, ResponseTo(earlier, first, second));
      Subtract(row, earlier, coupling * earlier.m_jacDiagABInv);
      shortfall -= coupling * earlier.m_rhs;
    }
    if (wish.IsRigid()) ++rigidCount;

    const float yield = SpeedAlong(row, ResponseTo(row, first, second));
    row.m_jacDiagABInv = yield > 0 ? 1 / yield : 0;
    row.m_rhs = shortfall * row.m_jacDiagABInv;
    row.m_cfm = 0;
    row.m_lowerLimit = wish.leastImpulse;
    row.m_upperLimit = wish.mostImpulse;
    row.m_solverBodyIdA = firstId;
    row.m_solverBodyIdB = secondId;
    row.m_appliedImpulse = 0;
    SetImpulse(row, first, second, joint.StartingImpulse(wish));
  }
}

void RowSolver::RememberImpulses(std::span<btTypedConstraint*> joints) {
  auto row = RowsOf(m_tmpSolverNonContactConstraintPool).begin();
  for (btTypedConstraint* constraint : joints) {
    auto& joint = static_cast<JointConstraint&>(*constraint);
    for (const JointConstraint::Row& wish : joint.Rows()) joint.Remember(wish, (row++)->m_appliedImpulse);
  }
  // Bullet would report on these rows to joints that can break, and ours cannot.
  m_tmpSolverNonContactConstraintPool.resizeNoInitialize(0);
}
