#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <array>
#include <span>

#include "platform/physics/bullet/conversions.h"
#include "platform/physics/joint.h"

/// A `Joint` as rows for `RowSolver`.
///
/// Bullet's own joints mend an error at a speed that grows with it, which flings a ragdoll that was posed
/// beyond its limits. These rows mend it at a bounded speed, and brake a limb before it passes a limit.
class JointConstraint final : public btTypedConstraint {
 public:
  struct End {
    btRigidBody& body;
    RigidPose frame;  ///< The pivot, from the body's centre of mass; forward is the joint's axis.
  };

  /// What a row is for, by which it is known from run to run. Some take a slot for each of their axes.
  enum Slot { kFriction = 0, kLeastTwist = 3, kMostTwist = 4, kSwing = 5, kPivot = 7, kSlotCount = 10 };

  /// Asks that the own end moves, or turns, at `speed` along `direction` as seen from the connected one.
  struct Row {
    bool IsLinear() const { return slot >= kPivot; }
    bool IsRigid() const { return leastImpulse == -SIMD_INFINITY; }

    int slot;
    Vec3 direction;
    float speed = 0;
    float leastImpulse = -SIMD_INFINITY;
    float mostImpulse = SIMD_INFINITY;
  };

  /// `frictionTorque` is in newton metres.
  JointConstraint(End own, End connected, Joint::Limits limits, float frictionTorque);

  /// Readies the joint for a solver run that covers `seconds`, whether or not the run takes it up.
  void Prepare(float seconds);
  /// Works out the rows for that run. The solver asks only for the joints of bodies that are awake.
  std::span<const Row> WorkOutRows();

  /// What `WorkOutRows` found. The rigid ones come last.
  std::span<const Row> Rows() const { return {_rows.data(), _rowCount}; }
  /// From each body's centre of mass to its side of the pivot.
  Vec3 OwnArm() const { return _own.position - FromBullet(m_rbA.getCenterOfMassPosition()); }
  Vec3 ConnectedArm() const { return _connected.position - FromBullet(m_rbB.getCenterOfMassPosition()); }

  /// The solver's first guess for a row, from what the same row needed in the last run.
  float StartingImpulse(const Row& row) const { return _startingImpulses[row.slot]; }
  void Remember(const Row& row, float impulse) { _impulses[row.slot] = impulse; }

  // `RowSolver` reads the rows itself.
  void getInfo1(btConstraintInfo1*) override {}
  void getInfo2(btConstraintInfo2*) override {}
  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }

 private:
  void Add(const Row& row) { _rows[_rowCount++] = row; }
  void AddFriction();
  void AddSwing();
  void AddTwist();
  void AddPivot();
  /// A limit that is `room` radians away, and from which turning about `away` leads back.
  void AddLimit(Slot slot, Vec3 away, float room);
  Vec3 MendingVelocity(Vec3 error, float fastest) const;
  bool IsHinge() const { return _limits.swing <= 0; }

  RigidPose _ownFrame;
  RigidPose _connectedFrame;
  Joint::Limits _limits;
  float _frictionTorque;

  // What `Prepare` and `WorkOutRows` found. The frames are in the world.
  float _seconds = 0;
  RigidPose _own;
  RigidPose _connected;
  Vec3 _limb = kForward;    ///< The own frame's forward axis.
  Vec3 _center = kForward;  ///< The connected frame's: the middle of the cone.
  std::array<Row, kSlotCount> _rows;
  std::size_t _rowCount = 0;
  std::array<float, kSlotCount> _startingImpulses{};

  std::array<float, kSlotCount> _impulses{};  ///< What the solver found.
};
