#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <span>

#include "platform/physics/bullet/lanes.h"
#include "platform/physics/bullet/row_solver.h"

// Bullet's way from contact points to rows caters for rolling and spinning friction, two directions of
// friction, soft contacts, friction anchors, anisotropic friction and split impulses. This world uses none of
// them: a contact gives one row along its normal and one of friction. Those are worked out here with the
// very arithmetic that Bullet does, in its order, so that the results are the same to the bit; anything else
// takes Bullet's own way.

namespace {

using Row = btSolverConstraint;

bool IsPlain(const btContactSolverInfo& settings) {
  return settings.m_solverMode == (SOLVER_USE_WARMSTARTING | SOLVER_SIMD) && !settings.m_splitImpulse;
}

bool IsPlain(const btPersistentManifold& manifold) {
  const auto isPlain = [](const btCollisionObject& object) {
    return !object.hasAnisotropicFriction(btCollisionObject::CF_ANISOTROPIC_FRICTION);
  };
  if (!isPlain(*manifold.getBody0()) || !isPlain(*manifold.getBody1())) return false;
  for (int index = 0; index < manifold.getNumContacts(); ++index) {
    const btManifoldPoint& point = manifold.getContactPoint(index);
    if (point.m_contactPointFlags != 0 || point.m_combinedRollingFriction > 0 ||
        point.m_combinedSpinningFriction > 0) {
      return false;
    }
  }
  return true;
}

/// The body's share of a contact row's speed, as Bullet sums it.
btScalar SpeedOf(const btSolverBody& body, const btVector3& normal, const btVector3& torque) {
  const bool moves = body.m_originalBody;
  return Sum(ToLanes(normal) *
             (ToLanes(body.m_linearVelocity) + (moves ? ToLanes(body.m_externalForceImpulse) : Lanes{}))) +
         Sum(ToLanes(torque) *
             (ToLanes(body.m_angularVelocity) + (moves ? ToLanes(body.m_externalTorqueImpulse) : Lanes{})));
}

/// The body's share of a friction row's speed, as Bullet sums it: without the spin that forces add.
btScalar FrictionSpeedOf(const btSolverBody& body, const btVector3& normal, const btVector3& torque) {
  if (!body.m_originalBody) return Sum(ToLanes(normal) * Lanes{}) + Sum(ToLanes(torque) * Lanes{});
  return Sum(ToLanes(normal) * (ToLanes(body.m_linearVelocity) + ToLanes(body.m_externalForceImpulse))) +
         Sum(ToLanes(torque) * ToLanes(body.m_angularVelocity));
}

/// The velocity of a body's point `arm` from its centre, with what forces add in the run.
Lanes VelocityAt(const btSolverBody& body, const btVector3& arm) {
  if (!body.m_originalBody) return Lanes{};
  return ToLanes(body.m_linearVelocity) + ToLanes(body.m_externalForceImpulse) +
         Cross(ToLanes(body.m_angularVelocity) + ToLanes(body.m_externalTorqueImpulse), ToLanes(arm));
}

/// How Bullet turns the second body's lever into a torque: for a contact it crosses with the normal and
/// negates, for friction it crosses with the negated direction. The two differ in the sign of a zero.
enum class Lever { kContact, kFriction };

/// Bullet's product of a matrix and a vector: the vector's dot product with each row.
Lanes Times(const btMatrix3x3& matrix, Lanes vector) {
  return Lanes{Sum(ToLanes(matrix[0]) * vector), Sum(ToLanes(matrix[1]) * vector),
               Sum(ToLanes(matrix[2]) * vector), 0};
}

/// Bullet's vectors that are worked out, rather than copied, have nothing in their fourth lane.
Lanes Worked(Lanes lanes) {
  lanes[3] = 0;
  return lanes;
}

/// Sets the directions of a row along `axis` from the first body's point `first` and the second's `second`,
/// and returns the inverse of its stiffness before relaxation.
btScalar Aim(Row& row, const btVector3& axis, Lever lever, const btSolverBody& firstBody,
             const btVector3& first, const btSolverBody& secondBody, const btVector3& second) {
  const btRigidBody* firstRigid = firstBody.m_originalBody;
  const btRigidBody* secondRigid = secondBody.m_originalBody;
  const Lanes direction = ToLanes(axis);
  btScalar firstShare = 0;
  btScalar secondShare = 0;
  if (firstRigid) {
    const Lanes arm = ToLanes(first);
    const Lanes torque = Worked(Cross(arm, direction));
    const Lanes spin = Worked(Times(firstRigid->getInvInertiaTensorWorld(), torque) *
                              ToLanes(firstRigid->getAngularFactor()));
    row.m_contactNormal1 = axis;
    Store(row.m_relpos1CrossNormal, torque);
    Store(row.m_angularComponentA, spin);
    firstShare = firstRigid->getInvMass() + Sum(direction * Cross(spin, arm));
  } else {
    row.m_contactNormal1.setZero();
    row.m_relpos1CrossNormal.setZero();
    row.m_angularComponentA.setZero();
  }
  if (secondRigid) {
    const Lanes arm = ToLanes(second);
    const Lanes torque = Worked(lever == Lever::kContact ? -Cross(arm, direction) : Cross(arm, -direction));
    const Lanes spin = Worked(Times(secondRigid->getInvInertiaTensorWorld(), torque) *
                              ToLanes(secondRigid->getAngularFactor()));
    Store(row.m_contactNormal2, Worked(-direction));
    Store(row.m_relpos2CrossNormal, torque);
    Store(row.m_angularComponentB, spin);
    secondShare = secondRigid->getInvMass() + Sum(direction * Cross(-spin, arm));
  } else {
    row.m_contactNormal2.setZero();
    row.m_relpos2CrossNormal.setZero();
    row.m_angularComponentB.setZero();
  }
  return firstShare + secondShare;
}

/// The row that keeps the bodies from closing in on each other at the point, started from its last impulse.
void AddContactRow(Row& row, btManifoldPoint& point, btSolverBody& first, const btVector3& onFirst,
                   btSolverBody& second, const btVector3& onSecond, const btContactSolverInfo& settings) {
  const btScalar invTimeStep = btScalar(1) / settings.m_timeStep;
  const btScalar cfm = settings.m_globalCfm * invTimeStep;
  const btVector3& normal = point.m_normalWorldOnB;
  row.m_jacDiagABInv =
      settings.m_sor / (Aim(row, normal, Lever::kContact, first, onFirst, second, onSecond) + cfm);

  btScalar bounce = 0;
  // Bullet works the bounce out from the bodies' own velocities, and for none it comes to 0.
  if (point.m_combinedRestitution != 0) {
    const btRigidBody* firstRigid = first.m_originalBody;
    const btRigidBody* secondRigid = second.m_originalBody;
    const btVector3 firstVelocity =
        firstRigid ? firstRigid->getVelocityInLocalPoint(onFirst) : btVector3(0, 0, 0);
    const btVector3 secondVelocity =
        secondRigid ? secondRigid->getVelocityInLocalPoint(onSecond) : btVector3(0, 0, 0);
    const btScalar closing = normal.dot(firstVelocity - secondVelocity);
    if (btFabs(closing) >= settings.m_restitutionVelocityThreshold) {
      const btScalar rebound = point.m_combinedRestitution * -closing;
      bounce = rebound <= 0 ? 0 : rebound;
    }
  }
  row.m_friction = point.m_combinedFriction;

  row.m_appliedImpulse = point.m_appliedImpulse * settings.m_warmstartingFactor;
  if (first.m_originalBody) {
    first.internalApplyImpulse(row.m_contactNormal1 * first.internalGetInvMass(), row.m_angularComponentA,
                               row.m_appliedImpulse);
  }
  if (second.m_originalBody) {
    second.internalApplyImpulse(-row.m_contactNormal2 * second.internalGetInvMass(), -row.m_angularComponentB,
                                -(btScalar)row.m_appliedImpulse);
  }
  row.m_appliedPushImpulse = 0;

  const btScalar speed = SpeedOf(first, row.m_contactNormal1, row.m_relpos1CrossNormal) +
                         SpeedOf(second, row.m_contactNormal2, row.m_relpos2CrossNormal);
  const btScalar penetration = point.getDistance() + settings.m_linearSlop;
  btScalar positionalError = 0;
  btScalar velocityError = bounce - speed;
  if (penetration > 0) {
    velocityError -= penetration * invTimeStep;
  } else {
    positionalError = -penetration * settings.m_erp2 * invTimeStep;
  }
  row.m_rhs = positionalError * row.m_jacDiagABInv + velocityError * row.m_jacDiagABInv;
  row.m_rhsPenetration = 0;
  row.m_cfm = cfm * row.m_jacDiagABInv;
  row.m_lowerLimit = 0;
  row.m_upperLimit = 1e10f;
}

/// The row of the point's friction, which works against its sliding.
void AddFrictionRow(Row& row, btManifoldPoint& point, btSolverBody& first, const btVector3& onFirst,
                    btSolverBody& second, const btVector3& onSecond, const btContactSolverInfo& settings) {
  const Lanes velocity = VelocityAt(first, onFirst) - VelocityAt(second, onSecond);
  const Lanes normal = ToLanes(point.m_normalWorldOnB);
  // Along the sliding, or along any direction across the normal when there is none.
  btVector3& direction = point.m_lateralFrictionDir1;
  const Lanes sliding = Worked(velocity - normal * Sum(normal * velocity));
  const btScalar slidingSquared = Sum(sliding * sliding);
  if (slidingSquared > SIMD_EPSILON) {
    Store(direction, sliding * (1.f / btSqrt(slidingSquared)));
  } else {
    Store(direction, sliding);
    btPlaneSpace1(point.m_normalWorldOnB, direction, point.m_lateralFrictionDir2);
  }

  row.m_friction = point.m_combinedFriction;
  row.m_originalContactPoint = nullptr;
  row.m_appliedPushImpulse = 0;
  row.m_jacDiagABInv =
      settings.m_sor / Aim(row, direction, Lever::kFriction, first, onFirst, second, onSecond);
  const btScalar speed = FrictionSpeedOf(first, row.m_contactNormal1, row.m_relpos1CrossNormal) +
                         FrictionSpeedOf(second, row.m_contactNormal2, row.m_relpos2CrossNormal);
  // Bullet adds a correction of position, which friction does without: a -0 comes out as 0.
  row.m_rhs = btScalar(0) + (0 - speed) * row.m_jacDiagABInv;
  row.m_rhsPenetration = 0;
  row.m_cfm = 0;
  row.m_lowerLimit = -row.m_friction;
  row.m_upperLimit = row.m_friction;

  // Bullet starts friction from nothing in each run.
  row.m_appliedImpulse = 0;
}

}  // namespace

void RowSolver::convertContacts(btPersistentManifold** manifolds, int manifoldCount,
                                const btContactSolverInfo& settings) {
  const bool isPlainWorld = IsPlain(settings);
  for (btPersistentManifold* manifold : std::span(manifolds, manifoldCount)) {
    if (isPlainWorld && IsPlain(*manifold)) {
      AddContactRows(*manifold, settings);
    } else {
      convertContact(manifold, settings);
    }
  }
}

void RowSolver::AddContactRows(btPersistentManifold& manifold, const btContactSolverInfo& settings) {
  const int firstId =
      getOrInitSolverBody(*const_cast<btCollisionObject*>(manifold.getBody0()), settings.m_timeStep);
  const int secondId =
      getOrInitSolverBody(*const_cast<btCollisionObject*>(manifold.getBody1()), settings.m_timeStep);
  btSolverBody& first = m_tmpSolverBodyPool[firstId];
  btSolverBody& second = m_tmpSolverBodyPool[secondId];
  // Two bodies that cannot move have nothing to solve.
  if (first.m_invMass.fuzzyZero() && second.m_invMass.fuzzyZero()) return;

  for (int index = 0; index < manifold.getNumContacts(); ++index) {
    btManifoldPoint& point = manifold.getContactPoint(index);
    if (point.getDistance() <= manifold.getContactProcessingThreshold()) {
      AddContactRows(point, firstId, secondId, settings);
    }
  }
}

void RowSolver::AddContactRows(btManifoldPoint& point, int firstId, int secondId,
                               const btContactSolverInfo& settings) {
  btSolverBody& first = m_tmpSolverBodyPool[firstId];
  btSolverBody& second = m_tmpSolverBodyPool[secondId];
  const btVector3 onFirst = point.getPositionWorldOnA() - first.getWorldTransform().getOrigin();
  const btVector3 onSecond = point.getPositionWorldOnB() - second.getWorldTransform().getOrigin();

  const int contactIndex = m_tmpSolverContactConstraintPool.size();
  Row& contact = m_tmpSolverContactConstraintPool.expandNonInitializing();
  contact.m_solverBodyIdA = firstId;
  contact.m_solverBodyIdB = secondId;
  contact.m_originalContactPoint = &point;
  AddContactRow(contact, point, first, onFirst, second, onSecond, settings);

  contact.m_frictionIndex = m_tmpSolverContactFrictionConstraintPool.size();
  Row& friction = m_tmpSolverContactFrictionConstraintPool.expandNonInitializing();
  friction.m_frictionIndex = contactIndex;
  friction.m_solverBodyIdA = firstId;
  friction.m_solverBodyIdB = secondId;
  AddFrictionRow(friction, point, first, onFirst, second, onSecond, settings);
}
