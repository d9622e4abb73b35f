#include "platform/physics/bullet/solver_world.h"

#include <algorithm>
#include <limits>

#include "platform/physics/bullet/conversions.h"
#include "platform/physics/bullet/narrow_phase.h"
#include "platform/physics/bullet/solid.h"

namespace {

constexpr float kEaseOutSpeed = 0.8f;    ///< Metres a second.
constexpr float kRestingDepth = 0.002f;  ///< Metres of overlap that are left alone, so that contacts last.
constexpr float kTouchingGap = 0.005f;   ///< Metres.
constexpr float kSlowestBounce = 1;      ///< Metres a second.
constexpr float kSecondsToFallAsleep = 0.4f;
constexpr float kDeepContactGive = 1;  ///< 0 is rigid; at 1 a contact does half its work in a run.

/// The usual pools take megabytes to set up; these spill over to the heap when they are full.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 128;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

Vec3 VelocityAt(const Solid& solid, const btVector3& point) {
  return FromBullet(solid.rigid.getVelocityInLocalPoint(point - solid.rigid.getCenterOfMassPosition()));
}

/// True for a solid that no limb can reach around, where `upward` is how far its surface faces up, to 1.
bool IsGround(const btRigidBody& solid, float upward) {
  constexpr float kLevel = 0.9f;
  constexpr float kLeastWidth = 8;  // Metres.
  const btVector3 size = solid.getBroadphaseProxy()->m_aabbMax - solid.getBroadphaseProxy()->m_aabbMin;
  return solid.isKinematicObject() && upward > kLevel && std::min(size.x(), size.z()) > kLeastWidth;
}

/// A deep contact is undone slowly, and gives way under load: a body that is pinched, or has a bar caught
/// between two of its parts, would otherwise be torn by contacts that cannot all be satisfied. Only the
/// ground stays firm, so that nothing is pressed through it.
void SoftenIfDeep(btManifoldPoint& point, const btRigidBody& first, const btRigidBody& second,
                  const btContactSolverInfo& settings) {
  const float deepest = kEaseOutSpeed * settings.m_timeStep / settings.m_erp2;
  const bool isDeep = point.m_distance1 <= -deepest;
  const float rise = point.m_normalWorldOnB.y();
  const float give = isDeep && !IsGround(second, rise) && !IsGround(first, -rise) ? kDeepContactGive : 0;
  point.m_contactPointFlags |= BT_CONTACT_FLAG_HAS_CONTACT_CFM;
  point.m_contactCFM = give * (first.getInvMass() + second.getInvMass()) * settings.m_timeStep;
  if (isDeep) point.m_distance1 = -deepest;
}

Vec3 RelativeVelocity(const Solid& first, const Solid& second, const btManifoldPoint& point) {
  return VelocityAt(second, point.getPositionWorldOnB()) - VelocityAt(first, point.getPositionWorldOnB());
}

/// Bullet brakes a body that is about to touch, and that would come off its bounce.
void CloseGapIfBouncing(btManifoldPoint& point, const Solid& first, const Solid& second) {
  if (point.m_combinedRestitution <= 0 || point.m_distance1 <= 0) return;
  const float closing = glm::dot(RelativeVelocity(first, second, point), FromBullet(point.m_normalWorldOnB));
  if (closing > kSlowestBounce) point.m_distance1 = 0;
}

}  // namespace

SolverParts::SolverParts() : configuration(SmallPools()) {}

SolverWorld::SolverWorld() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
  gDeactivationTime = kSecondsToFallAsleep;
  dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
  dispatcher.setNearCallback(CollidePair);
  setForceUpdateAllAabbs(false);

  btContactSolverInfo& settings = getSolverInfo();
  // All islands go to the solver together, which gives it rows to work side by side.
  settings.m_minimumSolverBatchSize = std::numeric_limits<int>::max();
  settings.m_linearSlop = kRestingDepth;
  settings.m_restitutionVelocityThreshold = kSlowestBounce;
  // Joints do not see the corrections of split impulses, and would be torn by them.
  settings.m_splitImpulse = false;
}

void SolverWorld::Advance(float seconds, int iterations, ContactBook& contacts) {
  getSolverInfo().m_numIterations = iterations;
  _contacts = &contacts;
  stepSimulation(seconds, 0);
}

void SolverWorld::predictUnconstraintMotion(btScalar seconds) {
  for (int index = 0; index < m_nonStaticRigidBodies.size(); ++index) {
    m_nonStaticRigidBodies[index]->applyDamping(seconds);
  }
}

void SolverWorld::solveConstraints(btContactSolverInfo& settings) {
  for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
    btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
    if (manifold.getNumContacts() > 0) Vet(manifold);
  }
  btDiscreteDynamicsWorld::solveConstraints(settings);
}

void SolverWorld::Vet(btPersistentManifold& manifold) {
  const Solid& firstSolid = Solid::Of(*manifold.getBody0());
  const Solid& secondSolid = Solid::Of(*manifold.getBody1());
  const TrackedCollider& first = firstSolid.ColliderAt(manifold.getContactPoint(0).m_index0);
  const TrackedCollider& second = secondSolid.ColliderAt(manifold.getContactPoint(0).m_index1);
  if (!first.CanTouch(second)) return manifold.clearManifold();

  const btManifoldPoint* closest = &manifold.getContactPoint(0);
  for (int index = 0; index < manifold.getNumContacts(); ++index) {
    btManifoldPoint& point = manifold.getContactPoint(index);
    SoftenIfDeep(point, firstSolid.rigid, secondSolid.rigid, getSolverInfo());
    point.m_combinedFriction = (first.collider->friction + second.collider->friction) / 2;
    point.m_combinedRestitution = std::max(first.collider->bounce, second.collider->bounce);
    CloseGapIfBouncing(point, firstSolid, secondSolid);
    if (point.getDistance() < closest->getDistance()) closest = &point;
  }

  const Collision impact{.point = FromBullet(closest->getPositionWorldOnB()),
                         .normal = FromBullet(closest->m_normalWorldOnB),
                         .relativeVelocity = RelativeVelocity(firstSolid, secondSolid, *closest)};
  const float closing = std::max(glm::dot(impact.relativeVelocity, impact.normal), 0.f);
  if (closest->getDistance() < kTouchingGap + closing * getSolverInfo().m_timeStep) {
    _contacts->NoteCollision(first, second, impact);
  }
}
