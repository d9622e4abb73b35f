/*
 * Fixes the pivot's frame on both sides from the pose at creation, and keeps the joint registered
 * with the PhysicsWorld while it is enabled.
 */
#include "platform/physics/joint.h"

#include "platform/engine/engine_state.h"
#include "platform/physics/physics_world.h"

void Joint::OnCreate() {
  _ownFrame = {anchor, LookRotation(axis)};

  // Turns the connected side's frame to the middle of the cone; a hinge gives its own axis as that
  // middle, so nothing turns.
  const Quat toConeCenter = FromToRotation(axis, TurnLimits().coneCenter);
  _connectedFrame = {transform().ToWorld(anchor), transform().Rotation() * toConeCenter * _ownFrame.rotation};
  if (connectedBody) {
    const Transform& connected = connectedBody->transform();
    // Moves the frame from world space into the connected body's; without such a body it stays in
    // world space.
    _connectedFrame = {connected.ToLocal(_connectedFrame.position),
                       glm::conjugate(connected.Rotation()) * _connectedFrame.rotation};
  }
  _isPinnedToWorld = !connectedBody;
}

void Joint::OnEnable() {
  EngineState<PhysicsWorld>().Add(*this);
}

void Joint::OnDisable() {
  EngineState<PhysicsWorld>().Remove(*this);
}
