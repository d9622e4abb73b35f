#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

/// Brings the contact points of a pair up to date, as Bullet's own near callback does, with short cuts for
/// the two cases that a ragdoll is full of: parts that have drifted apart, and a limb over a floor.
void CollidePair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
