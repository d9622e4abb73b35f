#include "platform/physics/bullet/lean_rows.h"

#include <algorithm>

namespace {

using Row = LeanRows::Row;

bool Moves(const btSolverBody& body) {
  return body.m_invMass.x() != 0;
}

Row LeanRowOf(btSolverConstraint& row, btSolverBody* bodies) {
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
          .contactImpulse = nullptr,
          .source = &row};
}

inline float SpeedAlong(const Row& row) {
  const btSolverBody& first = *row.first;
  const btSolverBody& second = *row.second;
  return Sum((row.firstLinear * ToLanes(first.m_deltaLinearVelocity) +
              row.firstAngular * ToLanes(first.m_deltaAngularVelocity)) +
             (row.secondLinear * ToLanes(second.m_deltaLinearVelocity) +
              row.secondAngular * ToLanes(second.m_deltaAngularVelocity)));
}

inline void Push(btSolverBody& body, Lanes linear, Lanes angular) {
  Add(body.m_deltaLinearVelocity, linear);
  Add(body.m_deltaAngularVelocity, angular);
}

/// Gives the row the impulse, from `least` to `most`, that comes nearest to the speed it asks for.
[[gnu::always_inline]] inline void Solve(Row& row, float least, float most) {
  const float wanted = row.impulse * row.kept + row.rhs - SpeedAlong(row) * row.stiffness;
  const float impulse = std::min(std::max(wanted, least), most);
  const float change = impulse - row.impulse;
  // Often a contact that is parting stays at no impulse.
  if (change == 0) return;
  row.impulse = impulse;
  // Rows that share only the floor need not wait for each other's writes to it.
  if (row.firstMoves) Push(*row.first, row.firstPush * change, row.firstSpin * change);
  if (row.secondMoves) Push(*row.second, row.secondPush * change, row.secondSpin * change);
}

}  // namespace

void LeanRows::Load(std::span<btSolverConstraint> rows, btSolverBody* bodies) {
  constexpr std::size_t kStretches = 4;
  const std::size_t length = (rows.size() + kStretches - 1) / kStretches;
  _rows.clear();
  _byIndex.resize(rows.size());
  for (std::size_t along = 0; along < length; ++along) {
    for (std::size_t index = along; index < rows.size(); index += length) {
      _rows.push_back(LeanRowOf(rows[index], bodies));
    }
  }
  for (const Row& row : _rows) _byIndex[row.source - rows.data()] = &row;
}

void LeanRows::LoadFriction(std::span<btSolverConstraint> rows, btSolverBody* bodies,
                            const LeanRows& contacts) {
  Load(rows, bodies);
  for (Row& row : _rows) row.contactImpulse = &contacts._byIndex[row.source->m_frictionIndex]->impulse;
}

void LeanRows::SolveWithinLimits() {
  for (Row& row : _rows) Solve(row, row.least, row.most);
}

void LeanRows::SolvePushes() {
  for (Row& row : _rows) Solve(row, 0, SIMD_INFINITY);
}

void LeanRows::SolveFriction() {
  for (Row& row : _rows) {
    const float grip = row.friction * *row.contactImpulse;
    if (grip > 0 || row.impulse != 0) Solve(row, -grip, grip);
  }
}

void LeanRows::StoreImpulses() const {
  for (const Row& row : _rows) row.source->m_appliedImpulse = row.impulse;
}
