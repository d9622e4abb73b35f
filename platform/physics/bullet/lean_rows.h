#pragma once

#include <BulletDynamics/ConstraintSolver/btSolverBody.h>
#include <BulletDynamics/ConstraintSolver/btSolverConstraint.h>

#include <span>
#include <vector>

#include "platform/physics/bullet/lanes.h"

/// A list of solver rows for the solver's iterations: a copy of each row with only what a pass reads, with
/// its bodies and what an impulse of 1 does to them worked out once, in the order in which the passes take
/// them.
///
/// A row has to wait for the result of the one before it when they share a body. The processor has work
/// meanwhile when several stretches of the list are gone through side by side, so that is the order.
class LeanRows {
 public:
  /// Takes over the rows and their impulses. `bodies` is the solver's pool of bodies.
  void Load(std::span<btSolverConstraint> rows, btSolverBody* bodies);
  /// Takes over friction rows, whose grip follows the impulse of their contact row in `contacts`.
  void LoadFriction(std::span<btSolverConstraint> rows, btSolverBody* bodies, const LeanRows& contacts);

  /// One pass in which each row keeps between its own limits.
  void SolveWithinLimits();
  /// One pass in which each row only pushes the bodies apart.
  void SolvePushes();
  /// One pass in which each row's impulse keeps within its friction times its contact row's impulse.
  void SolveFriction();

  /// Hands each row its impulse back.
  void StoreImpulses() const;

  struct Row {
    /// The directions in which the row measures the bodies' speed.
    Lanes firstLinear, firstAngular, secondLinear, secondAngular;
    /// What an impulse of 1 does to the bodies.
    Lanes firstPush, firstSpin, secondPush, secondSpin;
    btSolverBody* first;
    btSolverBody* second;
    bool firstMoves;  ///< Only a body that can move takes up a push.
    bool secondMoves;
    float impulse;
    float kept;  ///< The share of its impulse that the row keeps in each pass.
    float rhs;
    float stiffness;
    float least;
    float most;
    float friction;
    const float* contactImpulse;  ///< For a friction row.
    btSolverConstraint* source;
  };

 private:
  std::vector<Row> _rows;
  std::vector<const Row*> _byIndex;  ///< Each row, at the place it has in Bullet's list.
};
