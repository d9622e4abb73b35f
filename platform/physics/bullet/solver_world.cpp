#include "platform/physics/bullet/solver_world.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cmath>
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
constexpr float kLeastLean = 0.1f;  ///< Of a push, sideways, that leads out of a squeeze.

/// The usual pools take megabytes to set up; these spill over to the heap when they are full.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 128;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

Vec3 Level(const Vec3& vector) {
  return {vector.x, 0, vector.z};
}

Vec3 VelocityAt(const Solid& solid, const btVector3& point) {
  return FromBullet(solid.rigid.getVelocityInLocalPoint(point - solid.rigid.getCenterOfMassPosition()));
}

/// Bullet mends an overlap at a speed that grows with its depth, which flings whatever is let go inside
/// something. A deep one is undone no faster than `speed`: a walking pace, unless it is squeezed out.
void EaseOut(btManifoldPoint& point, const btContactSolverInfo& settings, float speed) {
  const float deepest = speed * settings.m_timeStep / settings.m_erp2;
  point.m_distance1 = std::max(point.m_distance1, -deepest);
}

Vec3 AwayFromMiddle(const btRigidBody& solid, const btVector3& at) {
  return FromBullet(at - solid.getCenterOfMassPosition());
}

/// True for the course of a solid that moves up or down, as a gate or a press does.
bool RunsUpOrDown(const Vec3& course) {
  constexpr float kSlowest = 0.1f;  // Metres a second.
  constexpr float kUpright = 0.8f;  // Of the speed, upwards or downwards.
  const float rise = std::abs(course.y);
  return rise > kSlowest && rise > kUpright * glm::length(course);
}

/// The way out sideways from under a solid that comes down, for a part `at` its underside whose figure's
/// root is at `root`: across the solid's nearest side, towards the root. A figure that lies across a gate
/// leaves it as a whole; pushed each the nearest way, his head would go out on one side and his chest on the
/// other, and he would stay pinned by the neck. A round solid has no sides, and the way is away from its
/// middle.
Vec3 WayOutFromUnder(const btRigidBody& solid, const btVector3& at, const Vec3& root) {
  const btCollisionShape& shape = *solid.getCollisionShape();
  if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return AwayFromMiddle(solid, at);

  constexpr float kSteepest = 0.5f;  // Of a side's axis, upwards or downwards.
  const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
  const btTransform& pose = solid.getWorldTransform();
  const btVector3 local = pose.invXform(at);
  const btVector3 rootLocal = pose.invXform(ToBullet(root));
  float nearest = std::numeric_limits<float>::infinity();
  Vec3 way = AwayFromMiddle(solid, at);
  for (int axis = 0; axis < 3; ++axis) {
    const btVector3 across = pose.getBasis().getColumn(axis);
    const float left = half[axis] - std::abs(local[axis]);
    if (std::abs(across.y()) > kSteepest || left >= nearest) continue;
    nearest = left;
    way = FromBullet(rootLocal[axis] < 0 ? -across : across);
  }
  return way;
}

/// Where the figure of a part lies as a whole.
Vec3 RootOf(const TrackedCollider& part) {
  return part.figure ? part.figure->transform().Position() : part.volume.pose.position;
}

/// A driven solid cannot press a body down through the ground, which stands firm: a body that is pinched
/// between them would be torn by contacts that cannot all be satisfied. The solid squeezes it out sideways
/// instead, as a press would, and gives the speed at which the overlap is to be undone. What comes down
/// squeezes the part out from under it, faster than it comes down, since the way out is longer than the way
/// down. What drives along squeezes it the way that the contact leans, or else away from its middle.
float SqueezeAside(btManifoldPoint& point, const Solid& first, const Solid& second,
                   const TrackedCollider& part) {
  constexpr float kDownward = -0.5f;  // Of the push.
  constexpr float kSqueezeHaste = 4;  // On the speed at which the solid comes down.
  const bool isFirstDriven = first.rigid.isKinematicObject();
  if (isFirstDriven == second.rigid.isKinematicObject() || point.m_distance1 > -kTouchingGap) {
    return kEaseOutSpeed;
  }
  // Bullet pushes the first body along the normal, and the second against it.
  const float side = isFirstDriven ? -1.f : 1.f;
  const Vec3 push = FromBullet(point.m_normalWorldOnB) * side;
  if (push.y > kDownward) return kEaseOutSpeed;

  const Solid& driven = isFirstDriven ? first : second;
  const btVector3& at = isFirstDriven ? point.getPositionWorldOnB() : point.getPositionWorldOnA();
  const Vec3 course = VelocityAt(driven, at);
  if (RunsUpOrDown(course)) {
    point.m_normalWorldOnB =
        ToBullet(Normalized(Level(WayOutFromUnder(driven.rigid, at, RootOf(part))), kForward) * side);
    return std::max(kEaseOutSpeed, kSqueezeHaste * glm::dot(course, push));
  }
  // Straight down, the way out is away from the solid's middle.
  const Vec3 level = Level(push);
  const Vec3 aside = glm::length(level) > kLeastLean ? level : Level(AwayFromMiddle(driven.rigid, at));
  point.m_normalWorldOnB = ToBullet(Normalized(aside, kForward) * side);
  return kEaseOutSpeed;
}

/// A prop can be driven around a part of a body: a truck that stops on his legs, a bar that runs through him.
/// Once the prop stands still, the part is eased out of it, and the grip of so deep a contact, which grows
/// with the push out, would hold the part inside. Scenery keeps its grip, since what is that deep in the
/// ground was pressed there; so does a prop that moves, since it carries what it drives into.
bool IsCaughtInStillProp(const btManifoldPoint& point, const Solid& first, const Solid& second) {
  const auto isStillProp = [](const Solid& solid) {
    return solid.owner && solid.rigid.isKinematicObject() && solid.rigid.getLinearVelocity().isZero() &&
           solid.rigid.getAngularVelocity().isZero();
  };
  return point.m_distance1 < -kTouchingGap && (isStillProp(first) || isStillProp(second));
}

/// A solid that slides up or down past a body, as a gate or a press that pounds does, has no grip on what
/// lies against its side: the grip would lift the body with every stroke and let it drop back, so that it
/// could never come to rest.
bool SlidesUpOrDownPast(const btManifoldPoint& point, const Solid& first, const Solid& second) {
  constexpr float kSteepest = 0.5f;  // Of a side's normal, upwards or downwards.
  const bool isFirstDriven = first.rigid.isKinematicObject();
  if (isFirstDriven == second.rigid.isKinematicObject()) return false;
  const Vec3 course = VelocityAt(isFirstDriven ? first : second, point.getPositionWorldOnB());
  return std::abs(point.m_normalWorldOnB.y()) < kSteepest && RunsUpOrDown(course);
}

Vec3 RelativeVelocity(const Solid& first, const Solid& second, const btManifoldPoint& point) {
  return VelocityAt(second, point.getPositionWorldOnB()) - VelocityAt(first, point.getPositionWorldOnB());
}

/// Metres a second at which the two close on each other at the point, along its normal.
float ClosingSpeed(const Solid& first, const Solid& second, const btManifoldPoint& point) {
  return glm::dot(RelativeVelocity(first, second, point), FromBullet(point.m_normalWorldOnB));
}

/// The driven solid of `manifold` that moves, if either of its two is one.
const btCollisionObject* MovingSolidIn(const btPersistentManifold& manifold) {
  if (Solid::IsDrivenAndMoving(*manifold.getBody0())) return manifold.getBody0();
  if (Solid::IsDrivenAndMoving(*manifold.getBody1())) return manifold.getBody1();
  return nullptr;
}

/// True when the moving solid of `manifold` slides up or down past the body at every point, and at none will
/// it be further inside it than touching after `seconds`.
bool OnlySlidesPast(const btPersistentManifold& manifold, float seconds) {
  const Solid& first = Solid::Of(*manifold.getBody0());
  const Solid& second = Solid::Of(*manifold.getBody1());
  for (int index = 0; index < manifold.getNumContacts(); ++index) {
    const btManifoldPoint& point = manifold.getContactPoint(index);
    const float closing = std::max(ClosingSpeed(first, second, point), 0.f);
    const bool closes = point.getDistance() - closing * seconds < -kTouchingGap;
    if (closes || !SlidesUpOrDownPast(point, first, second)) return false;
  }
  return true;
}

/// Bullet brakes a body that is about to touch, and that would come off its bounce.
void CloseGapIfBouncing(btManifoldPoint& point, const Solid& first, const Solid& second) {
  if (point.m_combinedRestitution <= 0 || point.m_distance1 <= 0) return;
  if (ClosingSpeed(first, second, point) > kSlowestBounce) point.m_distance1 = 0;
}

/// The share of a body's speed that is left after a run under some damping, worked out as Bullet's own
/// damping of a body does (none of them has Bullet's additional damping). Bodies mostly share their
/// dampings, and each new one costs a power.
class Drag {
 public:
  explicit Drag(float seconds) : _seconds(seconds) {}

  float Share(float damping) {
    if (damping != _damping) {
      _damping = damping;
      _share = btPow(1 - damping, _seconds);
    }
    return _share;
  }

 private:
  float _seconds;
  float _damping = std::numeric_limits<float>::quiet_NaN();
  float _share = 1;
};

}  // namespace

SolverParts::SolverParts() : configuration(SmallPools()) {}

SolverWorld::SolverWorld() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
  gDeactivationTime = kSecondsToFallAsleep;
  dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
  dispatcher.setNearCallback(CollidePair);
  setForceUpdateAllAabbs(false);
  // Continuous collision detection is not used. With it on, a body's bounds also take in those at the end of
  // its last step, which are where it is: they would be worked out twice.
  getDispatchInfo().m_useContinuous = false;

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
  Drag linear(seconds);
  Drag angular(seconds);
  for (int index = 0; index < m_nonStaticRigidBodies.size(); ++index) {
    btRigidBody& body = *m_nonStaticRigidBodies[index];
    btVector3 velocity = body.getLinearVelocity();
    velocity *= linear.Share(body.getLinearDamping());
    body.setLinearVelocity(velocity);
    btVector3 spin = body.getAngularVelocity();
    spin *= angular.Share(body.getAngularDamping());
    body.setAngularVelocity(spin);
  }
}

void SolverWorld::solveConstraints(btContactSolverInfo& settings) {
  for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
    if (manifold.getNumContacts() > 0) _straddle.Note(manifold);
  }
  _straddle.Decide();
  for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
    btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
    if (manifold.getNumContacts() > 0) Vet(manifold);
  }
  // Bullet wakes whatever touches a solid that moves, in every run, and so starts its count to sleep afresh.
  // A gate that pounds beside him would keep him awake for as long as it pounds, so while Bullet sorts the
  // bodies into islands, a solid that only slides past what it touches is taken for one at rest.
  const std::vector<const btCollisionObject*> sliding = SolidsThatOnlySlidePast(settings.m_timeStep);
  for (const btCollisionObject* solid : sliding) solid->forceActivationState(ISLAND_SLEEPING);
  btDiscreteDynamicsWorld::solveConstraints(settings);
  // As `Solid::Drive` left it.
  for (const btCollisionObject* solid : sliding) solid->forceActivationState(DISABLE_DEACTIVATION);
}

std::vector<const btCollisionObject*> SolverWorld::SolidsThatOnlySlidePast(float seconds) {
  std::vector<const btCollisionObject*> sliding;
  std::vector<const btCollisionObject*> others;
  for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
    const btCollisionObject* solid = MovingSolidIn(manifold);
    if (!solid || manifold.getNumContacts() == 0) continue;
    const btCollisionObject* body = solid == manifold.getBody0() ? manifold.getBody1() : manifold.getBody0();
    if (body->isStaticOrKinematicObject()) continue;
    (OnlySlidesPast(manifold, seconds) ? sliding : others).push_back(solid);
  }
  std::erase_if(sliding,
                [&](const btCollisionObject* solid) { return std::ranges::count(others, solid) > 0; });
  return sliding;
}

void SolverWorld::Vet(btPersistentManifold& manifold) {
  const Solid& firstSolid = Solid::Of(*manifold.getBody0());
  const Solid& secondSolid = Solid::Of(*manifold.getBody1());
  const TrackedCollider& first = firstSolid.ColliderAt(manifold.getContactPoint(0).m_index0);
  const TrackedCollider& second = secondSolid.ColliderAt(manifold.getContactPoint(0).m_index1);
  if (!first.CanTouch(second)) return manifold.clearManifold();
  _straddle.Align(manifold);
  const TrackedCollider& part = firstSolid.rigid.isKinematicObject() ? second : first;

  const btManifoldPoint* closest = &manifold.getContactPoint(0);
  for (int index = 0; index < manifold.getNumContacts(); ++index) {
    btManifoldPoint& point = manifold.getContactPoint(index);
    const bool isCaught = IsCaughtInStillProp(point, firstSolid, secondSolid);
    EaseOut(point, getSolverInfo(), SqueezeAside(point, firstSolid, secondSolid, part));
    const bool isGripless = isCaught || SlidesUpOrDownPast(point, firstSolid, secondSolid);
    point.m_combinedFriction = isGripless ? 0 : (first.collider->friction + second.collider->friction) / 2;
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
