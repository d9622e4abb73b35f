#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <span>

#include "platform/physics/bullet/lean_rows.h"

class JointConstraint;

/// Bullet's solver, made several times as quick for a world whose constraints are all `JointConstraint`s.
///
/// Bullet starts every joint from nothing in each run, and lets a joint's rows undo each other's work, so it
/// needs many iterations. Here a joint starts from the impulses of its last run, and one pass satisfies all
/// its rigid rows. The rows are also worked with vector instructions, which Bullet's Linux builds leave out.
class RowSolver final : public btSequentialImpulseConstraintSolver {
 private:
  /// A contact takes a short way to its rows (contact_rows.cpp).
  void convertContacts(btPersistentManifold** manifolds, int manifoldCount,
                       const btContactSolverInfo& settings) override;
  void convertJoints(btTypedConstraint** joints, int jointCount,
                     const btContactSolverInfo& settings) override;
  btScalar solveGroupCacheFriendlyIterations(btCollisionObject**, int, btPersistentManifold**, int,
                                             btTypedConstraint** joints, int jointCount,
                                             const btContactSolverInfo& settings, btIDebugDraw*) override;

  void AddRows(JointConstraint& joint, float seconds);
  void AddContactRows(btPersistentManifold& manifold, const btContactSolverInfo& settings);
  void AddContactRows(btManifoldPoint& point, int firstId, int secondId, const btContactSolverInfo& settings);
  void RememberImpulses(std::span<btTypedConstraint*> joints);

  LeanRows _joints;
  LeanRows _contacts;
  LeanRows _friction;
};
