#include "platform/physics/bullet/narrow_phase.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <array>
#include <new>
#include <optional>
#include <utility>

#include "platform/physics/bullet/solid.h"

namespace {

const btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
  return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}

int ShapeType(const btCollisionObject& object) {
  return object.getCollisionShape()->getShapeType();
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

/// Gives the manifold a point for each cap that is near `face` of `box`, whose space the caps are in, through
/// `given` where the collision of a compound's part has one.
void TouchFace(const Caps& caps, float radius, const btCollisionObjectWrapper& box, const btVector3& halfSize,
               Face face, btPersistentManifold& manifold, btManifoldResult* given) {
  const btCollisionObjectWrapper first = Wrap(manifold.getBody0());
  const btCollisionObjectWrapper second = Wrap(manifold.getBody1());
  btManifoldResult own(&first, &second);
  own.setPersistentManifold(&manifold);
  btManifoldResult& result = given ? *given : own;

  const btTransform& pose = box.getWorldTransform();
  const btVector3 normal = pose.getBasis().getColumn(face.axis) * face.side;
  for (const btVector3& cap : caps) {
    const float height = cap[face.axis] * face.side - halfSize[face.axis];
    // Bullet wants the normal and the point of the manifold's second body.
    if (manifold.getBody1() == box.getCollisionObject()) {
      result.addContactPoint(normal, pose * cap - normal * height, height - radius);
    } else {
      result.addContactPoint(-normal, pose * cap - normal * radius, height - radius);
    }
  }
  result.refreshContactPoints();
}

/// Deals with a capsule that is well clear of a box, or wholly in front of one face, where only its caps
/// can touch. False, with nothing done, when it is anywhere else.
bool CollideSimply(const btCollisionObjectWrapper& capsule, const btCollisionObjectWrapper& box,
                   btPersistentManifold& manifold, btManifoldResult* result = nullptr) {
  const auto& shape = static_cast<const btCapsuleShape&>(*capsule.getCollisionShape());
  Caps caps = CapsOf(shape, capsule.getWorldTransform());
  for (btVector3& cap : caps) cap = box.getWorldTransform().invXform(cap);
  const btVector3 halfSize =
      static_cast<const btBoxShape&>(*box.getCollisionShape()).getHalfExtentsWithMargin();
  if (AreClearOf(halfSize, caps, shape.getRadius() + manifold.getContactBreakingThreshold())) {
    manifold.clearManifold();
    return true;
  }

  const std::optional<Face> face = FaceBefore(caps[0], halfSize);
  if (!face || face != FaceBefore(caps[1], halfSize)) return false;
  TouchFace(caps, shape.getRadius(), box, halfSize, *face, manifold, result);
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
         CollideSimply(Wrap(capsule), Wrap(box),
                       const_cast<btPersistentManifold&>(*algorithm->getManifold()));
}

/// Bullet's algorithm for a capsule and a box that is part of a compound, or the other way round, behind
/// the same short cuts as a lone capsule and box have. The compound hands it the part's world transform.
class CapsuleAndBoxPart final : public btCollisionAlgorithm {
 public:
  CapsuleAndBoxPart(const btCollisionAlgorithmConstructionInfo& info, btCollisionAlgorithm& bullet)
      : btCollisionAlgorithm(info), _bullet(static_cast<btConvexConvexAlgorithm&>(bullet)) {}

  ~CapsuleAndBoxPart() override {
    _bullet.~btConvexConvexAlgorithm();
    m_dispatcher->freeCollisionAlgorithm(&_bullet);
  }

  void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                        const btDispatcherInfo& info, btManifoldResult* result) override {
    // Bullet makes the manifold on its first go.
    if (auto* manifold = const_cast<btPersistentManifold*>(_bullet.getManifold())) {
      const bool isCapsuleFirst = first->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
      // The compound's result knows which of its parts this is.
      result->setPersistentManifold(manifold);
      if (CollideSimply(isCapsuleFirst ? *first : *second, isCapsuleFirst ? *second : *first, *manifold,
                        result)) {
        return;
      }
    }
    _bullet.processCollision(first, second, info, result);
  }

  btScalar calculateTimeOfImpact(btCollisionObject* first, btCollisionObject* second,
                                 const btDispatcherInfo& info, btManifoldResult* result) override {
    return _bullet.calculateTimeOfImpact(first, second, info, result);
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    _bullet.getAllContactManifolds(manifolds);
  }

 private:
  btConvexConvexAlgorithm& _bullet;
};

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
  const bool isNearAMovingSolid =
      Solid::IsDrivenAndMoving(ObjectOf(first)) || Solid::IsDrivenAndMoving(ObjectOf(second));
  if (isNearAMovingSolid && pair.m_algorithm && !HasContacts(*pair.m_algorithm)) Forget(pair, dispatcher);
}

CapsulesAndBoxParts::CapsulesAndBoxParts(btCollisionConfiguration& configuration,
                                         btCollisionDispatcher& dispatcher)
    : _configuration(configuration) {
  dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, this);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, this);
}

btCollisionAlgorithm* CapsulesAndBoxParts::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
    const btCollisionObjectWrapper* second) {
  btCollisionAlgorithm* bullet =
      _configuration
          .getCollisionAlgorithmCreateFunc(first->getCollisionShape()->getShapeType(),
                                           second->getCollisionShape()->getShapeType())
          ->CreateCollisionAlgorithm(info, first, second);
  // A lone capsule and box are taken over by the near callback.
  if (!first->m_parent && !second->m_parent) return bullet;
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleAndBoxPart));
  return new (memory) CapsuleAndBoxPart(info, *bullet);
}
