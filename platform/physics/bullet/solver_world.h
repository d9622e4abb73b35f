#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <vector>

#include "platform/physics/bullet/narrow_phase.h"
#include "platform/physics/bullet/row_solver.h"
#include "platform/physics/bullet/straddle.h"
#include "platform/physics/contact_book.h"

/// What Bullet's world stands on. As a base class it is made before the world and outlasts it.
struct SolverParts {
  SolverParts();

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  CapsulesAndBoxParts capsulesAndBoxParts{configuration, dispatcher};
  btDbvtBroadphase broadphase;
  RowSolver solver;
};

/// Bullet's world for `Solid`s. It vets each contact before the solver sees it: layers, friction and bounce
/// are the colliders' own, an overlap of any depth is undone at a walking pace, a body caught between parts
/// of a figure leaves them on one side, what a driven solid pins to the ground is squeezed out sideways (from
/// under one that comes down, on the side where its figure lies), a still prop has no grip on what is caught
/// inside it, and a solid that slides up or down has none on what lies against its side and does not keep it
/// awake.
class SolverWorld final : private SolverParts, public btDiscreteDynamicsWorld {
 public:
  SolverWorld();

  /// One run of the solver, whose contacts are noted in `contacts`.
  void Advance(float seconds, int iterations, ContactBook& contacts);

 private:
  /// Driven solids are told their velocities; Bullet would guess them from their jumps.
  void saveKinematicState(btScalar) override {}
  /// Only continuous collision detection, which is not used, needs to know where the bodies are heading.
  void predictUnconstraintMotion(btScalar seconds) override;
  void createPredictiveContacts(btScalar) override {}
  void solveConstraints(btContactSolverInfo& settings) override;
  void Vet(btPersistentManifold& manifold);
  std::vector<const btCollisionObject*> SolidsThatOnlySlidePast(float seconds);

  ContactBook* _contacts = nullptr;
  Straddle _straddle;
};
