#include "platform/physics/bullet/lean_rows.h"

#include <algorithm>

namespace {

using Row = LeanRows::Row;

Row LeanRowOf(const btSolverConstraint& row, btSolverBody* bodies) {
  btSolverBody& first = bodies[row.m_solverBodyIdA];
  btSolverBody& second = bodies[row.m_solverBodyIdB];
  const Lanes firstLinear = ToLanes(row.m_contactNormal1);
  const Lanes secondLinear = ToLanes(row.m_contactNormal2);
  return {.firstLinear = firstLinear,
          .firstAngular = ToLanes(row.m_relpos1CrossNormal),
          .secondLinear = secondLinear,
          .secondAngular = ToLanes(row.m_relpos2CrossNormal),
          .firstPush = firstLinear * ToLanes(first.m_invMass),
          .firstSpin = ToLanes(row.m_angularComponentA),
          .secondPush = secondLinear * ToLanes(second.m_invMass),
          .secondSpin = ToLanes(row.m_angularComponentB),
          .firstId = row.m_solverBodyIdA,
          .secondId = row.m_solverBodyIdB,
          .first = &first,
          .second = &second,
          .firstMoves = Moves(first),
          .secondMoves = Moves(second),
          .impulse = row.m_appliedImpulse,
          .kept = 1 - row.m_cfm,
          .rhs = row.m_rhs,
          .stiffness = row.m_jacDiagABInv,
          .least = row.m_lowerLimit,
          .most = row.m_upperLimit,
          .friction = row.m_friction,
          .contactImpulse = nullptr};
}

/// A row has to wait for the result of the one before it, which shares its bodies. The processor has work
/// meanwhile when several stretches of the list are gone through side by side.
template <class Action>
void ForEachInStrands(std::span<Row> rows, Action action) {
  constexpr std::size_t kStrands = 4;
  const std::size_t length = (rows.size() + kStrands - 1) / kStrands;
  for (std::size_t along = 0; along < length; ++along) {
    for (std::size_t index = along; index < rows.size(); index += length) action(rows[index]);
  }
}

/// How far the row's bodies have come along it in this run.
inline float GainedSpeed(const Row& row) {
  const btSolverBody& first = *row.first;
  const btSolverBody& second = *row.second;
  return SpeedAlong(row, {ToLanes(first.m_deltaLinearVelocity), ToLanes(first.m_deltaAngularVelocity),
                          ToLanes(second.m_deltaLinearVelocity), ToLanes(second.m_deltaAngularVelocity)});
}

inline void Push(btSolverBody& body, Lanes linear, Lanes angular) {
  Add(body.m_deltaLinearVelocity, linear);
  Add(body.m_deltaAngularVelocity, angular);
}

/// Gives the row the impulse, from `least` to `most`, that comes nearest to the speed it asks for. A row
/// that keeps all of its impulse has no share to work out.
template <bool kKeepsAll = false>
[[gnu::always_inline]] inline void Solve(Row& row, float least, float most) {
  const float kept = kKeepsAll ? row.impulse : row.impulse * row.kept;
  const float wanted = kept + row.rhs - GainedSpeed(row) * row.stiffness;
  SetImpulse(row, std::min(std::max(wanted, least), most), *row.first, *row.second);
}

}  // namespace

void LeanRows::FindBodies(btSolverBody* bodies) {
  for (Row& row : Rows()) {
    row.first = &bodies[row.firstId];
    row.second = &bodies[row.secondId];
  }
}

void LeanRows::Load(std::span<const btSolverConstraint> rows, btSolverBody* bodies) {
  Clear();
  for (const btSolverConstraint& row : rows) Add() = LeanRowOf(row, bodies);
}

void LeanRows::LoadFriction(std::span<const btSolverConstraint> rows, btSolverBody* bodies,
                            const LeanRows& contacts) {
  Load(rows, bodies);
  for (std::size_t index = 0; index < rows.size(); ++index) {
    Rows()[index].contactImpulse = &contacts.Rows()[rows[index].m_frictionIndex].impulse;
  }
}

void LeanRows::SolveWithinLimits() {
  ForEachInStrands(Rows(), [](Row& row) { Solve<true>(row, row.least, row.most); });
}

void LeanRows::SolvePushes() {
  ForEachInStrands(Rows(), [](Row& row) { Solve(row, 0, SIMD_INFINITY); });
}

void LeanRows::SolveFriction() {
  ForEachInStrands(Rows(), [](Row& row) {
    const float grip = row.friction * *row.contactImpulse;
    if (grip > 0 || row.impulse != 0) Solve(row, -grip, grip);
  });
}

void LeanRows::StoreImpulses(std::span<btSolverConstraint> rows) const {
  for (std::size_t index = 0; index < rows.size(); ++index)
    rows[index].m_appliedImpulse = Rows()[index].impulse;
}

void SetImpulse(Row& row, float impulse, btSolverBody& first, btSolverBody& second) {
  const float change = impulse - row.impulse;
  // Often a contact that is parting stays at no impulse.
  if (change == 0) return;
  row.impulse = impulse;
  if (row.firstMoves) Push(first, row.firstPush * change, row.firstSpin * change);
  if (row.secondMoves) Push(second, row.secondPush * change, row.secondSpin * change);
}
