#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <vector>

#include "platform/physics/joint.h"

/// A `Joint` as rows for Bullet's solver.
///
/// Bullet's own joints mend an error at a speed that grows with it, which flings a ragdoll that was posed
/// beyond its limits. These rows mend it at a bounded speed, and brake a limb before it passes a limit.
class JointConstraint final : public btTypedConstraint {
 public:
  struct End {
    btRigidBody& body;
    RigidPose frame;  ///< The pivot, from the body's centre of mass; forward is the joint's axis.
  };

  /// `frictionTorque` is in newton metres.
  JointConstraint(End own, End connected, Joint::Limits limits, float frictionTorque);

  /// Works out the rows for a solver run that covers `seconds`.
  void Prepare(float seconds);

  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;
  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }

 private:
  /// Asks that the own end moves, or turns, at `speed` along `direction` as seen from the connected one.
  struct Row {
    Vec3 direction;
    float speed = 0;
    float leastImpulse = -SIMD_INFINITY;
    float mostImpulse = SIMD_INFINITY;
    bool isLinear = false;
  };

  void AddFriction();
  void AddSwing();
  void AddTwist();
  void AddPivot();
  /// A limit that is `room` radians away, and from which turning about `away` leads back.
  void AddLimit(Vec3 away, float room);
  Vec3 MendingVelocity(Vec3 error, float fastest) const;
  bool IsHinge() const { return _limits.swing <= 0; }

  RigidPose _ownFrame;
  RigidPose _connectedFrame;
  Joint::Limits _limits;
  float _frictionTorque;

  // What `Prepare` found. The frames are in the world.
  float _seconds = 0;
  RigidPose _own;
  RigidPose _connected;
  std::vector<Row> _rows;
};
