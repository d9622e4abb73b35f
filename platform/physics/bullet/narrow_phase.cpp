#include "platform/physics/bullet/narrow_phase.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <array>
#include <optional>
#include <utility>

namespace {

const btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
  return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}

int ShapeType(const btCollisionObject& object) {
  return object.getCollisionShape()->getShapeType();
}

btVector3 HalfSize(const btCollisionObject& box) {
  return static_cast<const btBoxShape*>(box.getCollisionShape())->getHalfExtentsWithMargin();
}

using Caps = std::array<btVector3, 2>;

/// The centres of a capsule's two caps.
Caps CapsOf(const btCapsuleShape& shape, const btTransform& pose) {
  const btVector3 half = pose.getBasis().getColumn(shape.getUpAxis()) * shape.getHalfHeight();
  return {pose.getOrigin() - half, pose.getOrigin() + half};
}

struct Face {
  bool operator==(const Face&) const = default;

  int axis;
  float side;  ///< 1 or -1.
};

/// The face of a box that a point in its space is straight in front of.
std::optional<Face> FaceBefore(const btVector3& point, const btVector3& halfSize) {
  const btVector3 beyond = point.absolute() - halfSize;
  const int axis = beyond.maxAxis();
  if (beyond[axis] <= 0 || beyond[(axis + 1) % 3] > 0 || beyond[(axis + 2) % 3] > 0) return std::nullopt;
  return Face{axis, point[axis] > 0 ? 1.f : -1.f};
}

/// True when both caps, in a box's space, are more than `distance` beyond the plane of one of its faces.
bool AreClearOf(const btVector3& halfSize, const Caps& caps, float distance) {
  const btVector3 middle = (caps[0] + caps[1]) / 2;
  const btVector3 gaps = middle.absolute() - (caps[0] - middle).absolute() - halfSize;
  return gaps[gaps.maxAxis()] > distance;
}

btCollisionObjectWrapper Wrap(const btCollisionObject* object) {
  return {nullptr, object->getCollisionShape(), object, object->getWorldTransform(), -1, -1};
}

/// Gives the manifold a point for each cap that is near `face` of `box`, whose space the caps are in.
void TouchFace(const Caps& caps, float radius, const btCollisionObject& box, Face face,
               btPersistentManifold& manifold) {
  const btCollisionObjectWrapper first = Wrap(manifold.getBody0());
  const btCollisionObjectWrapper second = Wrap(manifold.getBody1());
  btManifoldResult result(&first, &second);
  result.setPersistentManifold(&manifold);
  result.setShapeIdentifiersA(-1, -1);
  result.setShapeIdentifiersB(-1, -1);

  const btTransform& pose = box.getWorldTransform();
  const btVector3 normal = pose.getBasis().getColumn(face.axis) * face.side;
  for (const btVector3& cap : caps) {
    const float height = cap[face.axis] * face.side - HalfSize(box)[face.axis];
    // Bullet wants the normal and the point of the manifold's second body.
    if (manifold.getBody1() == &box) {
      result.addContactPoint(normal, pose * cap - normal * height, height - radius);
    } else {
      result.addContactPoint(-normal, pose * cap - normal * radius, height - radius);
    }
  }
  result.refreshContactPoints();
}

/// Deals with a capsule that is well clear of a box, or wholly in front of one face, where only its caps
/// can touch. False, with nothing done, when it is anywhere else.
bool CollideSimply(const btCollisionObject& capsule, const btCollisionObject& box,
                   btPersistentManifold& manifold) {
  const auto& shape = static_cast<const btCapsuleShape&>(*capsule.getCollisionShape());
  Caps caps = CapsOf(shape, capsule.getWorldTransform());
  for (btVector3& cap : caps) cap = box.getWorldTransform().invXform(cap);
  const btVector3 halfSize = HalfSize(box);
  if (AreClearOf(halfSize, caps, shape.getRadius() + manifold.getContactBreakingThreshold())) {
    manifold.clearManifold();
    return true;
  }

  const std::optional<Face> face = FaceBefore(caps[0], halfSize);
  if (!face || face != FaceBefore(caps[1], halfSize)) return false;
  TouchFace(caps, shape.getRadius(), box, *face, manifold);
  return true;
}

/// Takes over a capsule and a box once Bullet has made a manifold for them.
bool CollideAsCapsuleAndBox(const btBroadphasePair& pair) {
  const btCollisionObject* capsule = &ObjectOf(*pair.m_pProxy0);
  const btCollisionObject* box = &ObjectOf(*pair.m_pProxy1);
  if (ShapeType(*box) != BOX_SHAPE_PROXYTYPE) std::swap(capsule, box);
  if (ShapeType(*box) != BOX_SHAPE_PROXYTYPE || ShapeType(*capsule) != CAPSULE_SHAPE_PROXYTYPE) return false;

  auto* algorithm = static_cast<btConvexConvexAlgorithm*>(pair.m_algorithm);
  return algorithm && algorithm->getManifold() &&
         CollideSimply(*capsule, *box, const_cast<btPersistentManifold&>(*algorithm->getManifold()));
}

/// Drops the pair's contact points with the algorithm that holds them.
void Forget(btBroadphasePair& pair, btCollisionDispatcher& dispatcher) {
  if (!pair.m_algorithm) return;
  pair.m_algorithm->~btCollisionAlgorithm();
  dispatcher.freeCollisionAlgorithm(std::exchange(pair.m_algorithm, nullptr));
}

bool HasContacts(btCollisionAlgorithm& algorithm) {
  btManifoldArray manifolds;
  algorithm.getAllContactManifolds(manifolds);
  for (int index = 0; index < manifolds.size(); ++index) {
    if (manifolds[index]->getNumContacts() > 0) return true;
  }
  return false;
}

}  // namespace

void CollidePair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const btBroadphaseProxy& first = *pair.m_pProxy0;
  const btBroadphaseProxy& second = *pair.m_pProxy1;
  // The broad phase keeps a pair long after its bounds have parted.
  if (!TestAabbAgainstAabb2(first.m_aabbMin, first.m_aabbMax, second.m_aabbMin, second.m_aabbMax)) {
    return Forget(pair, dispatcher);
  }
  if (!ObjectOf(first).isActive() && !ObjectOf(second).isActive()) return;
  if (!CollideAsCapsuleAndBox(pair)) btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  // Bullet wakes whatever shares a manifold with a kinematic solid that moves, even with no point in it.
  const auto isMovingSolid = [](const btCollisionObject& object) {
    return object.isKinematicObject() && object.isActive();
  };
  const bool isNearAMovingSolid = isMovingSolid(ObjectOf(first)) || isMovingSolid(ObjectOf(second));
  if (isNearAMovingSolid && pair.m_algorithm && !HasContacts(*pair.m_algorithm)) Forget(pair, dispatcher);
}
