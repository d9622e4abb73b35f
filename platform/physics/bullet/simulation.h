#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/physics/contact_book.h"

class Joint;
class JointConstraint;
class Solid;
class SolverWorld;

/// The simulated bodies, their joints and everything solid around them, set up in Bullet.
///
/// It holds on to what it is made from, and must be dropped when any of that goes or changes its make-up.
class Simulation {
 public:
  Simulation(std::span<Rigidbody* const> bodies, std::span<const TrackedCollider> colliders,
             std::span<Joint* const> joints);
  ~Simulation();

  /// True once a body's mass is no longer the one that it was set up with.
  bool IsOutdated() const;

  /// Moves the bodies on by `seconds`, and notes their contacts.
  void Step(float seconds, const Sweep& sweep, ContactBook& contacts);

 private:
  using Solids = std::vector<std::unique_ptr<Solid>>;

  void AddBody(Rigidbody& body, std::span<const TrackedCollider> colliders);
  void AddDriven(std::unique_ptr<Solid> solid);
  void AddJoint(const Joint& joint);
  Solid& JointEndFor(Rigidbody& body);
  void KeepFromColliding(Solid& solid, const Rigidbody& other);
  void ExcuseOverlapsWithinFigures(std::span<const TrackedCollider> colliders);
  static void TakeMotion(Solid& solid);
  static void GiveMotion(const Solid& solid);

  Solids _bodies;
  Solids _driven;
  std::vector<std::unique_ptr<JointConstraint>> _joints;
  std::unique_ptr<SolverWorld> _world;  ///< Last, since it reaches for its solids as it is destroyed.
};
