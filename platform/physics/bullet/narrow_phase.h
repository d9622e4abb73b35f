#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

/// Brings the contact points of a pair up to date, as Bullet's own near callback does, with short cuts for
/// the two cases that a ragdoll is full of: parts that have drifted apart, and a limb over a floor.
void CollidePair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

/// Makes the algorithm for a capsule and a box where either is part of a compound, which takes the same
/// short cuts as `CollidePair` takes for a lone capsule and box, and Bullet's own algorithm elsewhere.
class CapsulesAndBoxParts final : public btCollisionAlgorithmCreateFunc {
 public:
  /// Takes the place of `configuration`'s algorithm for the pair in `dispatcher`, which must make none once
  /// this is gone.
  CapsulesAndBoxParts(btCollisionConfiguration& configuration, btCollisionDispatcher& dispatcher);

  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* first,
                                                 const btCollisionObjectWrapper* second) override;

 private:
  btCollisionConfiguration& _configuration;
};
