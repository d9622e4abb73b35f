/*
 * Runs physics steps over the registered colliders, bodies and joints. A step links colliders to
 * their bodies, takes up what scripts have moved, simulates, looks for trigger overlaps, and
 * announces contacts last. Changes to the registered set drop the simulation, and the next step
 * that has a simulated body builds it anew from the lists.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <utility>

#include "platform/engine/engine_state.h"
#include "platform/engine/timing.h"
#include "platform/physics/bullet/simulation.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/trigger_search.h"
#include "platform/scene/world.h"

namespace {

Rigidbody* BodyAbove(const Rigidbody& body) {
  // The search starts at the parent, because GetInParents would find the body itself first.
  const Ref<Transform> parent = body.transform().Parent();
  return parent ? parent->object().GetInParents<Rigidbody>().Get() : nullptr;
}

Rigidbody* TopmostBody(Rigidbody* body) {
  Rigidbody* above = body ? BodyAbove(*body) : nullptr;
  return above ? TopmostBody(above) : body;
}

int CountAncestors(const Transform& transform) {
  return transform.Parent() ? CountAncestors(*transform.Parent()) + 1 : 0;
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() {
  const Sweep sweep = NextSweep();
  // Relinking comes first, since the calls below rely on the bodies' order and on each collider's
  // body being current.
  Relink();
  FollowScripts();
  for (TrackedCollider& tracked : _colliders) {
    if (tracked.Follow(sweep, tracked.body && tracked.body->IsSimulated())) DropSimulation();
  }
  Simulate(sweep);
  FindTriggerOverlaps(_colliders, _contacts);
  // Listeners may add or remove colliders, so they are told only after the loops over the lists
  // are done.
  _contacts.Announce([this](std::uint64_t id) { return IsTracked(id); });
}

void PhysicsWorld::ShowBodies() {
  Relink();
  FollowScripts();
  const float share = timing::PhysicsStepProgress();
  for (const TrackedBody& tracked : _bodies) {
    if (tracked.body->IsSimulated()) tracked.body->Show(share);
  }
}

void PhysicsWorld::Add(Collider& collider) {
  // Ids only grow and new entries go to the end, so the list stays sorted by id, as IsTracked
  // needs.
  _colliders.push_back({.collider = &collider, .id = ++_lastId});
  Unlink();
}

void PhysicsWorld::Add(Rigidbody& body) {
  _bodies.push_back({&body});
  Unlink();
}

void PhysicsWorld::Add(Joint& joint) {
  _joints.push_back(&joint);
  DropSimulation();
}

void PhysicsWorld::Remove(Collider& collider) {
  // The entry is only blanked, and Relink erases it later, so the other entries keep their places.
  // The collider must have been added before.
  std::ranges::find(_colliders, &collider, &TrackedCollider::collider)->collider = nullptr;
  Unlink();
}

void PhysicsWorld::Remove(Rigidbody& body) {
  _bodies.erase(std::ranges::find(_bodies, &body, &TrackedBody::body));
  Unlink();
}

void PhysicsWorld::Remove(Joint& joint) {
  std::erase(_joints, &joint);
  DropSimulation();
}

void PhysicsWorld::DropSimulation() {
  _simulation.reset();
}

void PhysicsWorld::Unlink() {
  _isLinked = false;
  DropSimulation();
}

Sweep PhysicsWorld::NextSweep() {
  const int stepsLeft = timing::PhysicsStepsDue() + 1;
  // Spreads the time not yet swept evenly over the steps left: 0.03 seconds with 2 further steps
  // due makes 3 sweeps of 0.01. With none due, the sweep reaches the present.
  const double seconds = (timing::Now() - _sweptUntil) / stepsLeft;
  _sweptUntil += seconds;
  return {stepsLeft, static_cast<float>(seconds)};
}

void PhysicsWorld::Relink() {
  const std::uint64_t hierarchy = EngineState<World>().HierarchyVersion();
  if (_isLinked && _linkedHierarchy == hierarchy) return;
  _isLinked = true;
  _linkedHierarchy = hierarchy;

  // Blank entries must go before the loop below, which follows each collider pointer.
  std::erase_if(_colliders, [](const TrackedCollider& tracked) { return !tracked.collider; });
  for (TrackedCollider& tracked : _colliders) {
    const Ref<Rigidbody> body = tracked.collider->AttachedBody();
    // A collider that has come under another body makes the simulation outdated, even if nothing
    // was added or removed.
    if (std::exchange(tracked.body, body) != body) DropSimulation();
    tracked.figure = TopmostBody(body.Get());
  }
  for (TrackedBody& tracked : _bodies) {
    tracked.above = BodyAbove(*tracked.body);
    tracked.depth = CountAncestors(tracked.body->transform());
  }
  // Puts bodies higher in the hierarchy before those below them, and keeps the order of adding
  // among equals.
  std::ranges::stable_sort(_bodies, {}, &TrackedBody::depth);
}

void PhysicsWorld::FollowScripts() {
  for (const auto& [body, above, depth] : _bodies) {
    // The body above comes earlier in the list, so its own FollowScript has already run when
    // _wasPlaced is read here.
    if (body->IsSimulated()) body->FollowScript(above && above->IsSimulated() && above->_wasPlaced);
  }
}

void PhysicsWorld::Simulate(const Sweep& sweep) {
  if (!_simulation || _simulation->IsOutdated()) {
    std::vector<Rigidbody*> simulated;
    for (const TrackedBody& tracked : _bodies) {
      if (tracked.body->IsSimulated()) simulated.push_back(tracked.body);
    }
    // Leaving here also keeps the call below from reaching an empty _simulation.
    if (simulated.empty()) return;
    _simulation = std::make_unique<Simulation>(simulated, _colliders, _joints);
  }

  _simulation->Step(timing::Delta(), sweep, _contacts);
  for (TrackedCollider& tracked : _colliders) {
    // Brings the colliders to where their bodies ended up, so that the trigger search in Step sees
    // the poses after the simulation.
    if (tracked.isSimulated) tracked.MoveTo(tracked.body->_pose.ToWorld(tracked.poseOnBody));
  }
}

bool PhysicsWorld::IsTracked(std::uint64_t id) const {
  const auto found = std::ranges::lower_bound(_colliders, id, {}, &TrackedCollider::id);
  // An id can still be listed after its collider was removed, so the pointer is checked too.
  return found != _colliders.end() && found->id == id && found->collider;
}
