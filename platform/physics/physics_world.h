#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/physics/contact_book.h"

class Joint;
class Simulation;

/// Knows every live collider, body and joint, and takes them through the physics steps.
/// It is the engine's business: scripts use the components and `physics`.
///
/// Triggers need no simulation, so there is one only while some body is not kinematic. It is built from the
/// components, which keep all lasting state, and is dropped whenever their make-up changes.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  /// Runs the step that `timing` has begun, and announces its contacts.
  void Step();
  /// Puts the transforms of the simulated bodies where they are at this moment between two steps.
  void ShowBodies();

  void Add(Collider& collider);
  void Add(Rigidbody& body);
  void Add(Joint& joint);
  void Remove(Collider& collider);
  void Remove(Rigidbody& body);
  void Remove(Joint& joint);
  void DropSimulation();

  /// Oldest first.
  std::span<const TrackedCollider> Colliders() const { return _colliders; }

 private:
  struct TrackedBody {
    Rigidbody* body;
    Ref<Rigidbody> above;  ///< The nearest body among its ancestors.
    int depth = 0;         ///< The number of its ancestors.
  };

  /// Forgets what hangs on which body, until the next `Relink`.
  void Unlink();
  Sweep NextSweep();
  /// Works out again what hangs on which body, if that may have changed.
  void Relink();
  void FollowScripts();
  void Simulate(const Sweep& sweep);
  bool IsTracked(std::uint64_t id) const;

  std::vector<TrackedCollider> _colliders;  ///< By id.
  std::vector<TrackedBody> _bodies;         ///< Parents before their children, once linked.
  std::vector<Joint*> _joints;
  std::unique_ptr<Simulation> _simulation;
  ContactBook _contacts;
  std::uint64_t _lastId = 0;
  std::uint64_t _linkedHierarchy = 0;
  bool _isLinked = true;
  double _sweptUntil = 0;  ///< The game time up to which the steps have followed the transforms.
};
