/*
 * Turns joints into solver rows and solves them together with Bullet's contact and friction rows,
 * all on one pool of bodies. `convertJoints` runs first and fills `_joints` with rows that know
 * their bodies only by index. The iterations then look up the bodies, go over joints, contacts and
 * friction in turn, and write velocity changes straight into the pool. At the end, contact and
 * friction impulses go back to Bullet's rows and joint impulses to the joints, which start from
 * them in their next run.
 */
#include "platform/physics/bullet/row_solver.h"

#include "platform/physics/bullet/joint_constraint.h"
#include "platform/physics/bullet/lanes.h"

namespace {

using Row = LeanRows::Row;
using Motion = LeanRows::Motion;

std::span<btSolverConstraint> RowsOf(btConstraintArray& pool) {
  // An empty pool has no first element whose address could be taken.
  return {pool.size() > 0 ? &pool[0] : nullptr, static_cast<std::size_t>(pool.size())};
}

/// What an impulse of 1 in the row does to its bodies.
inline Motion ResponseTo(const Row& row) {
  return {row.firstPush, row.firstSpin, row.secondPush, row.secondSpin};
}

/// How two bodies would move if no row held them.
Motion FreeMotion(const btSolverBody& first, const btSolverBody& second) {
  return {ToLanes(first.m_linearVelocity) + ToLanes(first.m_externalForceImpulse),
          ToLanes(first.m_angularVelocity) + ToLanes(first.m_externalTorqueImpulse),
          ToLanes(second.m_linearVelocity) + ToLanes(second.m_externalForceImpulse),
          ToLanes(second.m_angularVelocity) + ToLanes(second.m_externalTorqueImpulse)};
}

// The tensor is symmetric, so its rows serve as its columns and the product comes down to three
// scaled vectors.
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
  // Speed along a row is the own body's minus the connected body's: at 3 and 1 along the direction
  // it is 2. A linear row measures at the ends of the arms, so spin counts too, and the swapped
  // order in the second `Cross` supplies its minus sign.
  const Lanes ownTorque = wish.IsLinear() ? Cross(lanes(joint.OwnArm()), direction) : direction;
  const Lanes connectedTorque = wish.IsLinear() ? Cross(direction, lanes(joint.ConnectedArm())) : -direction;
  row.firstLinear = push;
  row.secondLinear = -push;
  row.firstAngular = ownTorque;
  row.secondAngular = connectedTorque;
  row.firstSpin = SpinFrom(ownTorque, joint.getRigidBodyA());
  row.secondSpin = SpinFrom(connectedTorque, joint.getRigidBodyB());
}

/// Takes `share` of another row's directions out of this one's.
inline void Subtract(Row& row, const Row& other, float share) {
  // The pushes are not touched here, since `AddRows` works them out from the linear directions
  // once the row has its final ones.
  row.firstLinear += other.firstLinear * -share;
  row.secondLinear += other.secondLinear * -share;
  row.firstAngular += other.firstAngular * -share;
  row.secondAngular += other.secondAngular * -share;
  row.firstSpin += other.firstSpin * -share;
  row.secondSpin += other.secondSpin * -share;
}

}  // namespace

void RowSolver::convertJoints(btTypedConstraint** joints, int jointCount,
                              const btContactSolverInfo& settings) {
  _joints.Clear();
  for (btTypedConstraint* joint : std::span(joints, jointCount)) {
    // Holds only while every constraint in the world is a `JointConstraint`, as nothing checks the
    // type.
    AddRows(static_cast<JointConstraint&>(*joint), settings.m_timeStep);
  }
}

btScalar RowSolver::solveGroupCacheFriendlyIterations(btCollisionObject**, int, btPersistentManifold**, int,
                                                      btTypedConstraint** joints, int jointCount,
                                                      const btContactSolverInfo& settings, btIDebugDraw*) {
  if (m_tmpSolverBodyPool.size() == 0) return 0;
  btSolverBody* bodies = &m_tmpSolverBodyPool[0];
  // The pool may have grown, and so moved, since the joint rows were made.
  _joints.FindBodies(bodies);
  _contacts.Load(RowsOf(m_tmpSolverContactConstraintPool), bodies);
  // Friction rows point at impulses inside `_contacts`, so that list is loaded first and must not
  // change until the passes are over.
  _friction.LoadFriction(RowsOf(m_tmpSolverContactFrictionConstraintPool), bodies, _contacts);
  for (int iteration = 0; iteration < settings.m_numIterations; ++iteration) {
    _joints.SolveWithinLimits();
    _contacts.SolvePushes();
    // Last, so that grip follows the contact impulses of this same pass.
    _friction.SolveFriction();
  }
  _contacts.StoreImpulses(RowsOf(m_tmpSolverContactConstraintPool));
  _friction.StoreImpulses(RowsOf(m_tmpSolverContactFrictionConstraintPool));
  RememberImpulses(std::span(joints, jointCount));
  return 0;
}

void RowSolver::AddRows(JointConstraint& joint, float seconds) {
  const int firstId = getOrInitSolverBody(joint.getRigidBodyA(), seconds);
  // Adding a body can move the pool, so both indexes are found before either reference is taken.
  const int secondId = getOrInitSolverBody(joint.getRigidBodyB(), seconds);
  btSolverBody& first = m_tmpSolverBodyPool[firstId];
  btSolverBody& second = m_tmpSolverBodyPool[secondId];
  const Motion freeMotion = FreeMotion(first, second);

  std::size_t rigidCount = 0;
  for (const JointConstraint::Row& wish : joint.WorkOutRows()) {
    Row& row = _joints.Add();
    Aim(row, wish, joint);
    // Starting impulses are not part of the free motion. Each pass counts them as speed gained, so
    // they must not lower the shortfall as well.
    float shortfall = wish.speed - SpeedAlong(row, freeMotion);

    // A rigid row is turned until it no longer disturbs the rigid ones before it.
    for (const Row& earlier : _joints.Rows().last(rigidCount + 1).first(rigidCount)) {
      // The speed along this row that an impulse of 1 in the earlier one causes. With a coupling
      // of 0.5, and a stiffness of 2 and rhs of 6 in the earlier row, its directions are taken out
      // once (0.5 * 2) and the shortfall drops by 3 (0.5 * 6), which the earlier row already
      // brings about.
      const float coupling = SpeedAlong(row, ResponseTo(earlier));
      Subtract(row, earlier, coupling * earlier.stiffness);
      shortfall -= coupling * earlier.rhs;
    }
    if (wish.IsRigid()) ++rigidCount;

    row.firstPush = row.firstLinear * ToLanes(first.m_invMass);
    row.secondPush = row.secondLinear * ToLanes(second.m_invMass);
    const float yield = SpeedAlong(row, ResponseTo(row));
    // A yield of 0.5 and a shortfall of 3 give a stiffness of 2 and an rhs of 6. Where an impulse
    // moves nothing, a stiffness of 0 avoids the division and the row asks for no change.
    row.stiffness = yield > 0 ? 1 / yield : 0;
    row.rhs = shortfall * row.stiffness;
    row.kept = 1;
    row.least = wish.leastImpulse;
    row.most = wish.mostImpulse;
    row.firstId = firstId;
    row.secondId = secondId;
    row.firstMoves = Moves(first);
    row.secondMoves = Moves(second);
    // New rows come uninitialized, and `SetImpulse` pushes by the difference from the old impulse,
    // so this has to be 0 first. It also reads the pushes, spins and `Moves` flags set above.
    row.impulse = 0;
    SetImpulse(row, joint.StartingImpulse(wish), first, second);
  }
}

void RowSolver::RememberImpulses(std::span<btTypedConstraint*> joints) {
  // One iterator runs through the rows of all joints, so the joints must come in the order
  // `convertJoints` had them, each with as many rows as it gave then. Otherwise impulses would be
  // remembered for the wrong rows.
  auto row = _joints.Rows().begin();
  for (btTypedConstraint* constraint : joints) {
    auto& joint = static_cast<JointConstraint&>(*constraint);
    for (const JointConstraint::Row& wish : joint.Rows()) joint.Remember(wish, (row++)->impulse);
  }
  _joints.Clear();
}
