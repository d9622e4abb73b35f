#pragma once

#include <BulletDynamics/ConstraintSolver/btSolverBody.h>
#include <BulletDynamics/ConstraintSolver/btSolverConstraint.h>
#include <LinearMath/btAlignedObjectArray.h>

#include <span>

#include "platform/physics/bullet/lanes.h"

/// A list of solver rows for the solver's iterations, with only what a pass reads: their bodies and what an
/// impulse of 1 does to them are found once, not in every pass.
class LeanRows {
 public:
  struct Row {
    /// The directions in which the row measures the bodies' speed.
    Lanes firstLinear, firstAngular, secondLinear, secondAngular;
    /// What an impulse of 1 does to the bodies.
    Lanes firstPush, firstSpin, secondPush, secondSpin;
    int firstId;  ///< In the solver's pool of bodies.
    int secondId;
    btSolverBody* first;  ///< Once the pool is complete.
    btSolverBody* second;
    bool firstMoves;  ///< Only a body that `Moves` takes up a push.
    bool secondMoves;
    float impulse;
    float kept;       ///< The share of its impulse that the row keeps in each pass.
    float rhs;        ///< The impulse that it asks for while its bodies move as they would on their own.
    float stiffness;  ///< The impulse that it takes to change the speed along the row by 1.
    float least;      ///< Of its impulse.
    float most;
    float friction;  ///< For a friction row: the share of its contact row's impulse it may reach.
    const float* contactImpulse;  ///< For a friction row.
  };

  /// The velocities of a row's two bodies, or a change in them.
  struct Motion {
    Lanes firstLinear;
    Lanes firstAngular;
    Lanes secondLinear;
    Lanes secondAngular;
  };

  void Clear() { _rows.resizeNoInitialize(0); }
  /// A new row at the end, for the caller to fill in.
  Row& Add() { return _rows.expandNonInitializing(); }
  std::span<Row> Rows() { return {_rows.size() > 0 ? &_rows[0] : nullptr, Count()}; }
  std::span<const Row> Rows() const { return {_rows.size() > 0 ? &_rows[0] : nullptr, Count()}; }
  /// Finds the bodies of rows that were added, in the solver's pool of them.
  void FindBodies(btSolverBody* bodies);

  /// Takes over a copy of the rows. `bodies` is the solver's pool of bodies.
  void Load(std::span<const btSolverConstraint> rows, btSolverBody* bodies);
  /// Takes over friction rows, whose grip follows the impulse of their contact row in `contacts`.
  void LoadFriction(std::span<const btSolverConstraint> rows, btSolverBody* bodies, const LeanRows& contacts);

  /// One pass in which each row keeps between its own limits, and keeps all of its impulse.
  void SolveWithinLimits();
  /// One pass in which each row only pushes the bodies apart.
  void SolvePushes();
  /// One pass in which each row's impulse keeps within its friction times its contact row's impulse.
  void SolveFriction();

  /// Hands each row its impulse back.
  void StoreImpulses(std::span<btSolverConstraint> rows) const;

 private:
  std::size_t Count() const { return static_cast<std::size_t>(_rows.size()); }

  // Bullet's array can leave a new row unset, and clearing each row took longer than working it out.
  btAlignedObjectArray<Row> _rows;
};

/// Whether a push moves the body. Rows that share only a body that cannot move need not wait for each other.
inline bool Moves(const btSolverBody& body) {
  return body.m_invMass.x() != 0;
}

/// The speed along the row that `motion` gives.
inline float SpeedAlong(const LeanRows::Row& row, const LeanRows::Motion& motion) {
  return Sum((row.firstLinear * motion.firstLinear + row.firstAngular * motion.firstAngular) +
             (row.secondLinear * motion.secondLinear + row.secondAngular * motion.secondAngular));
}

/// Gives the row `impulse`, and pushes its bodies by the change.
void SetImpulse(LeanRows::Row& row, float impulse, btSolverBody& first, btSolverBody& second);
