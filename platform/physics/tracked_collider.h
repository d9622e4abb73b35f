#pragma once

#include <cstdint>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

/// How the steps of one frame share out what scripts have moved since the step before them.
struct Sweep {
  /// Where something that is `at` one pose and bound for `goal` is at the end of this step.
  RigidPose Advance(const RigidPose& at, const RigidPose& goal) const;
  /// True for a move so fast that the thing was put there and did not travel.
  bool IsJump(const RigidPose& at, const RigidPose& goal) const;

  int stepsLeft = 1;  ///< This one included.
  float seconds = 0;  ///< The game time in which one step's share of the moves was made.
};

/// A live collider as the physics steps see it.
struct TrackedCollider {
  /// Catches up with the collider. True when it has changed in a way that outdates the simulation.
  bool Follow(const Sweep& sweep, bool isOnSimulatedBody);
  /// Ends the step at `pose`.
  void MoveTo(const RigidPose& pose);

  bool IsSolid() const { return isPresent && !isTrigger; }
  bool CanTouch(const TrackedCollider& other) const;

  Collider* collider = nullptr;       ///< Null from when it is switched off until the list is tidied.
  std::uint64_t id = 0;               ///< Rises with every collider that is switched on.
  Ref<Rigidbody> body;                ///< The nearest body at or above it.
  const Rigidbody* figure = nullptr;  ///< The topmost one, which stands for the figure as a whole.
  bool isPresent = false;
  bool isTrigger = false;
  bool isSimulated = false;
  Volume volume;           ///< At the end of the step.
  RigidPose previousPose;  ///< At its start.
  Bounds sweptBounds;      ///< Around both.
  RigidPose poseOnBody;    ///< Kept while it is simulated.

  // What the last `Follow` found.
  Volume seenGoal;
  std::uint64_t seenVersion = 0;             ///< Of the world values of the collider's transform.
  const Transform* seenBodyPlace = nullptr;  ///< The body's transform.

  // The last bounds worked out, and of what.
  Volume boundedVolume;
  Bounds volumeBounds = boundedVolume.WorldBounds();

 private:
  /// Notes what `Follow` finds. True when that is what it found the last time, to the bit.
  bool See(const Volume& goal);
  /// Those of `volume`.
  const Bounds& VolumeBounds();
};
